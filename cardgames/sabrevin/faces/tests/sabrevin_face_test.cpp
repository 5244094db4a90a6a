// Faces of the number deck rendered to images and read at a few pixels.

#include <gtest/gtest.h>

#include <QPdfWriter>

#include "cardfaces/print_sheet.h"
#include "cardfaces/testing/face_test_support.h"
#include "platform/qt_color.h"
#include "sabrevin/faces/sabrevin_face.h"

namespace sabrevin::faces {
namespace {

using namespace cardfaces;
using namespace cardfaces::facetest;
using S = SabrevinCardSettings;

// Colours put into the settings and pictures, so a pixel read back tells which part of the face
// painted it.
const QColor kTable(0, 96, 160);
const QColor kFixedBack(220, 220, 220);
const QColor kNumber(255, 255, 0);
const QColor kCyan(0, 255, 255);

// PictureOn 0 keeps the picture off the sampled pixels; the table and number colours are the known
// kTable and kNumber.
S Settings(int style, int bar) {
  S s;
  s.CardStyle = style;
  s.BarStyle = bar;
  s.PictureOn = 0;
  s.TableColor = platform::FromQColor(kTable);
  s.NumberColor = platform::FromQColor(kNumber);
  return s;
}

// Renders at tx twips per pixel: 15 is the screen, and 4.8 and 2.4 are 300 and 600 dpi. The
// default card is value 7 of suit 2.
QImage Face(const S& s, int value = 7, int suit = 2, double tx = 15) {
  return Render(s.CardWidth, s.CardHeight, tx, [&](TwipsCanvas& c) { DrawCard(c, s, value, suit); });
}

// suit is 1-based and becomes the array index suit - 1.
QColor SuitColour(const S& s, int suit) { return platform::ToQColor(s.SuitColor[static_cast<std::size_t>(suit - 1)]); }

TEST(SabrevinFace, EveryStyleAndDecorationShowsItsNumbers) {
  struct StyleCase {
    int style;
    QColor background;  // invalid: the suit colour
    bool fixedNumbers;
  };
  // 3 is the start-up style and 9 can only come from an edited file: both draw as style 1.
  const StyleCase styles[] = {{S::kClearBackground, kTable, false},
                              {S::kFixedBackground, kFixedBack, false},
                              {S::kColouredBackground, QColor(), true},
                              {S::kStartUpStyle, kFixedBack, false},
                              {9, kFixedBack, false}};
  // Five styles by five bars make 25 faces, each traced by style and bar on failure.
  for (const StyleCase& sc : styles) {
    for (int bar = S::kNone; bar <= S::kCentralBar; ++bar) {
      SCOPED_TRACE(::testing::Message() << "style " << sc.style << " decoration " << bar);
      const S s = Settings(sc.style, bar);
      const QImage face = Face(s);
      const QColor suit = SuitColour(s, 2);
      const QColor background = sc.background.isValid() ? sc.background : suit;
      const QColor number = sc.fixedNumbers ? kNumber : suit;

      // Point (150, 1000) twips lies on the left side, clear of the numbers and the marks.
      EXPECT_TRUE(Near(At(face, 15, 150, 1000), background)) << At(face, 15, 150, 1000).name().toStdString();
      // The middle box, a quarter in from each side, must hold more than 30 pixels of the number
      // colour.
      EXPECT_GT(Count(face, 15, {kW / 4, kH / 4, kW / 2, kH / 2}, number), 30) << "central number";

      if (bar == S::kCentralBar) {
        // Small numbers in the fixed number colour inside both bars, which are in the suit colour.
        EXPECT_TRUE(Near(At(face, 15, 100, 175), suit));
        EXPECT_TRUE(Near(At(face, 15, 100, kH - 175), suit));
        // A box 250 deep from 50 to kW - 75, the bar's extent, so kW - 125 wide.
        EXPECT_GT(Count(face, 15, {50, 50, kW - 125, 250}, kNumber), 5);
        EXPECT_GT(Count(face, 15, {50, kH - 300, kW - 125, 250}, kNumber), 5);
        continue;
      }
      EXPECT_GT(Count(face, 15, {56, 0, 170, 260}, number), 5) << "upper corner number";
      EXPECT_GT(Count(face, 15, {kW - 225, kH - 350, 200, 330}, number), 5) << "lower corner number";
      // (363, 140) lies in the upper mark, (645, kH - 140) in the lower one, and (320, 150) at the
      // circle's centre.
      const QColor upperBox = At(face, 15, 363, 140);
      const QColor lowerBox = At(face, 15, 645, kH - 140);
      const QColor circle = At(face, 15, 320, 150);
      switch (bar) {
        case S::kNone:
          EXPECT_TRUE(Near(upperBox, background));
          EXPECT_TRUE(Near(circle, background));
          break;
        case S::kRectangle:
        // The rounded mark is framed and filled in the number colour, so it reads like the
        // rectangle at these points.
        case S::kRounded:
          EXPECT_TRUE(Near(upperBox, number));
          EXPECT_TRUE(Near(lowerBox, number));
          break;
        case S::kCircle:
          EXPECT_TRUE(Near(circle, number));
          EXPECT_TRUE(Near(At(face, 15, kW - 350, kH - 180), number));
          // 130 twips right of the circle's centre, beyond its radius of 70.
          EXPECT_TRUE(Near(At(face, 15, 450, 140), background));
          break;
      }
    }
  }
}

TEST(SabrevinFace, FrameIsRoundedOrSquare) {
  S s = Settings(S::kFixedBackground, S::kNone);
  // A radius left at 0 by a start with the switch off is computed again from the switch.
  s.RoundedOn = 1;
  // Clamped gives RoundedOn 1 with radius 0 the radius 106, as the clamp table below shows.
  s.CornerRadius = 0;
  QImage face = Face(s);
  // The corner pixel lies outside the curve and shows the fixed background; 35 pixels along the
  // top and 48 down the left are on the black frame.
  EXPECT_TRUE(Near(face.pixelColor(0, 0), kFixedBack));
  EXPECT_EQ(face.pixelColor(35, 0), QColor(Qt::black));
  EXPECT_EQ(face.pixelColor(0, 48), QColor(Qt::black));

  s.RoundedOn = 0;
  s.CornerRadius = 400;
  face = Face(s);
  // Clamped sets the radius to 0 when RoundedOn is 0, so the corners are square and black.
  EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(face.pixelColor(face.width() - 1, face.height() - 1), QColor(Qt::black));
  EXPECT_TRUE(Near(face.pixelColor(2, 2), kFixedBack));
}

TEST(SabrevinFace, PictureKeepsItsMargin) {
  S s = Settings(S::kFixedBackground, S::kNone);
  s.Picture1 = PlainPicture(kCyan);
  s.PictureOn = 1;
  s.PictureMargin = 20;  // 106 twips left and right, 144 top and bottom
  QImage face = Face(s);
  // 75 twips from the left is inside the 106 margin and 140 past it; 110 from the top is inside
  // the 144 margin and 180 past it; the right side mirrors the left.
  EXPECT_TRUE(Near(At(face, 15, 75, 720), kFixedBack));
  EXPECT_TRUE(Near(At(face, 15, 140, 720), kCyan));
  EXPECT_TRUE(Near(At(face, 15, 300, 110), kFixedBack));
  EXPECT_TRUE(Near(At(face, 15, 300, 180), kCyan));
  EXPECT_TRUE(Near(At(face, 15, kW - 140, 720), kCyan));
  EXPECT_TRUE(Near(At(face, 15, kW - 75, 720), kFixedBack));

  s.PictureMargin = 0;
  face = Face(s);
  // With no margin the picture reaches the pixel next to the one-pixel frame.
  EXPECT_TRUE(Near(face.pixelColor(1, 48), kCyan));

  // Held at 99: a sliver in the middle, narrower than a screen pixel, seen in the hole of the 0.
  s.PictureMargin = 99;
  // At 1.5 twips per pixel, ten times finer than the screen. Margin 250 is held at 99, as 150 is
  // in the clamp table, so it draws the same image.
  const QImage sliver = Face(s, 0, 2, 1.5);
  s.PictureMargin = 250;
  EXPECT_EQ(Face(s, 0, 2, 1.5), sliver);
  EXPECT_TRUE(Near(At(sliver, 1.5, kW / 2, kH / 2), kCyan));
  // 30 twips left of the centre is already outside the sliver.
  EXPECT_TRUE(Near(At(sliver, 1.5, kW / 2 - 30, kH / 2), kFixedBack));

  s.PictureOn = 0;
  face = Face(s);
  // Turning the switch off hides the picture although Picture1 is still set.
  EXPECT_EQ(Count(face, 15, {0, 0, kW, kH}, kCyan), 0);
}

TEST(SabrevinFace, LooksTheSameAtEveryResolution) {
  S s = Settings(S::kFixedBackground, S::kCircle);
  s.Picture1 = PlainPicture(kCyan);
  s.PictureOn = 1;
  s.PictureMargin = 20;
  const QImage screen = Face(s, 7, 2, 15);
  const QColor suit = SuitColour(s, 2);
  // Bounds in twips of the suit-coloured numbers and of the picture, compared within 30 twips, two
  // screen pixels.
  const QRectF screenNumbers = BoxOf(screen, 15, suit);
  const QRectF screenPicture = BoxOf(screen, 15, kCyan, 10);
  for (double tx : {4.8, 2.4}) {  // 300 and 600 dpi
    SCOPED_TRACE(tx);
    const QImage paper = Face(s, 7, 2, tx);
    const QRectF numbers = BoxOf(paper, tx, suit);
    const QRectF picture = BoxOf(paper, tx, kCyan, 10);
    for (auto [a, b] : {std::pair{screenNumbers, numbers}, std::pair{screenPicture, picture}}) {
      EXPECT_NEAR(a.left(), b.left(), 30);
      EXPECT_NEAR(a.top(), b.top(), 30);
      EXPECT_NEAR(a.right(), b.right(), 30);
      EXPECT_NEAR(a.bottom(), b.bottom(), 30);
    }
    // The frame is one screen pixel thick on paper too.
    int black = 0;
    while (paper.pixelColor(black, paper.height() / 2) == QColor(Qt::black)) ++black;
    EXPECT_NEAR(black * tx, 15, 5);
  }
}

TEST(SabrevinFace, PaperDrawsAtItsOwnResolution) {
  QPdfWriter pdf(QStringLiteral("unused.pdf"));
  pdf.setResolution(600);
  // 1440 / 600 = 2.4 twips per device pixel for the PDF.
  EXPECT_EQ(TwipsPerPixel(pdf), QSizeF(2.4, 2.4));
  QImage image(10, 10, QImage::Format_RGB32);
  image.setDotsPerMeterX(23622);  // 600 dpi: an image drawn for the screen keeps the screen's unit
  EXPECT_EQ(TwipsPerPixel(image), QSizeF(15, 15));
}

TEST(SabrevinFace, DrawsNothingOutsideTheCard) {
  // The card at (1065, 720) twips on a larger page, the way a printed sheet places it.
  const S s = Settings(S::kColouredBackground, S::kCentralBar);
  const QImage page = Render(3 * kW, 2 * kH, 15, [&](TwipsCanvas& c) {
    // Its origin is (kW, kH / 2), which at 15 twips per pixel is pixel (71, 48); the card covers
    // 71 by 96 pixels from there.
    TwipsCanvas card(c.Painter(), QSizeF(15, 15), {kW, kH / 2});
    DrawCard(card, s, 9, 5);
  });
  const QRect card(71, 48, 71, 96);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (!card.contains(x, y)) {
        // ASSERT stops at the first stray pixel instead of reporting thousands.
        ASSERT_EQ(page.pixelColor(x, y), kBackdrop) << x << "," << y;
      }
  // Inside the card, the coloured style shows suit 5's colour.
  EXPECT_TRUE(Near(At(page, 15, kW + 150, kH / 2 + 1000), SuitColour(s, 5)));
}

TEST(SabrevinFace, CardCodesAndClamps) {
  EXPECT_EQ(CardCode(7, 2), "07H");
  EXPECT_EQ(CardCode(9, 5), "09O");
  EXPECT_EQ(CardCode(0, 1), "00S");
  EXPECT_EQ(CardCode(10, 1), "");
  EXPECT_EQ(CardCode(0, 6), "");
  EXPECT_EQ(CardNumberOf(9, 5), 49);

  struct ClampCase {
    int style, bar, margin, rounded, radius;
    int wantStyle, wantBar, wantMargin, wantRounded, wantRadius;
  };
  // Radius 500 with RoundedOn 0 becomes 0; valid values pass; style 3 becomes 1, and radius 0 with
  // RoundedOn on becomes 106; style 7, bar 9, margin 150 and rounded 2 become 1, 1, 99 and 1;
  // negatives become 1, 1, 0, 0 and 0.
  const ClampCase cases[] = {
      {0, 0, 0, 0, 500, 0, 0, 0, 0, 0},        {2, 4, 99, 1, 106, 2, 4, 99, 1, 106},
      {3, 1, 5, 1, 0, 1, 1, 5, 1, 106},        {7, 9, 150, 2, 0, 1, 1, 99, 1, 106},
      {-1, -3, -5, -1, 9, 1, 1, 0, 0, 0},
  };
  for (const ClampCase& c : cases) {
    S s;
    s.CardStyle = c.style;
    s.BarStyle = c.bar;
    s.PictureMargin = c.margin;
    s.RoundedOn = c.rounded;
    s.CornerRadius = c.radius;
    const S d = Clamped(s);
    EXPECT_EQ(d.CardStyle, c.wantStyle) << c.style;
    EXPECT_EQ(d.BarStyle, c.wantBar) << c.bar;
    EXPECT_EQ(d.PictureMargin, c.wantMargin) << c.margin;
    EXPECT_EQ(d.RoundedOn, c.wantRounded) << c.rounded;
    EXPECT_EQ(d.CornerRadius, c.wantRadius) << c.rounded;
  }
}

TEST(SabrevinFace, CardBackIsDrawnInCode) {
  const QImage back = Render(kW, kH, 15, [](TwipsCanvas& c) { DrawCardBack(c, {kW, kH}); });
  // The outer black frame owns the corner, no backdrop pixel shows, and the blue fills more than
  // 1000 of the 71 by 96 pixels.
  EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(Count(back, 15, {0, 0, kW, kH}, kBackdrop, 0), 0);
  EXPECT_GT(Count(back, 15, {0, 0, kW, kH}, QColor(24, 48, 140), 0), 1000);
}

// A printed card at 300 dpi on the backdrop.
constexpr double kPaperDot = 4.8;
const QSizeF kPrinted = PrintedCardSize(kCardWidth, kCardHeight);

// Suit index 1 is suit 2, the same card as Face()'s default.
QImage Printed(const S& s, int value = 7, int suitIndex = 1) {
  return Render(kPrinted.width(), kPrinted.height(), kPaperDot,
                [&](TwipsCanvas& c) { PrintCard(c, s, value, suitIndex, kPrinted); });
}

TEST(SabrevinPrintedFace, MatchesTheScreenFaceWhereBothDrawTheSame) {
  // Style 1 with a picture: the same background around the picture, the picture and the numbers
  // in the suit colour, at the same places relative to the card.
  S s = Settings(S::kFixedBackground, S::kNone);
  s.CardBackColor = platform::FromQColor(kFixedBack);
  s.Picture1 = PlainPicture(kCyan);
  s.PictureOn = 1;
  s.PictureMargin = 30;
  const QImage screen = Face(s);
  // Scaled to the screen face's pixel size, so the same fractions of the card can be read in both.
  const QImage paper = Printed(s).scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QColor suit = SuitColour(s, 2);
  struct Spot {
    double x, y;  // fractions of the card
    QColor colour;
  };
  for (const Spot& spot : {Spot{0.08, 0.5, kFixedBack}, Spot{0.5, 0.08, kFixedBack}, Spot{0.25, 0.3, kCyan},
                           Spot{0.75, 0.7, kCyan}}) {
    SCOPED_TRACE(::testing::Message() << spot.x << "," << spot.y);
    const QPoint at(static_cast<int>(spot.x * screen.width()), static_cast<int>(spot.y * screen.height()));
    EXPECT_TRUE(Near(screen.pixelColor(at), spot.colour)) << screen.pixelColor(at).name().toStdString();
    EXPECT_TRUE(Near(paper.pixelColor(at), spot.colour)) << paper.pixelColor(at).name().toStdString();
  }
  const QRectF whole(0, 0, kW, kH);
  EXPECT_GT(Count(screen, 15, whole, suit), 30);
  EXPECT_GT(Count(paper, 15, whole, suit), 30);
  // The number's box lies in the middle of both.
  const QRectF screenNumber = BoxOf(screen, 15, suit);
  const QRectF paperNumber = BoxOf(paper, 15, suit);
  EXPECT_NEAR(screenNumber.center().x(), kW / 2, kW / 8);
  EXPECT_NEAR(paperNumber.center().x(), kW / 2, kW / 8);
}

TEST(SabrevinPrintedFace, BackgroundsAndNumbersByStyle) {
  struct Case {
    int style;
    int bar;
    QColor background;  // invalid: the suit colour
    QColor middle;      // the colour of the middle number
  };
  // Index 1 is the suit of Printed()'s default card.
  const QColor suit = platform::ToQColor(S().SuitColor[1]);
  // A clear card prints on white; style 3 prints like style 1; on a coloured background the
  // numbers of the central bar take the number colour, or they would vanish.
  for (const Case& c : {Case{S::kClearBackground, S::kRectangle, Qt::white, suit},
                        Case{S::kFixedBackground, S::kRectangle, kFixedBack, suit},
                        Case{S::kStartUpStyle, S::kCircle, kFixedBack, suit},
                        Case{S::kColouredBackground, S::kCentralBar, QColor(), kNumber},
                        Case{S::kColouredBackground, S::kRectangle, QColor(), kNumber}}) {
    SCOPED_TRACE(::testing::Message() << "style " << c.style << " decoration " << c.bar);
    S s = Settings(c.style, c.bar);
    s.CardBackColor = platform::FromQColor(kFixedBack);
    const QImage paper = Printed(s);
    const QColor background = c.background.isValid() ? c.background : suit;
    // 300 twips from the left at mid-height, clear of the numbers and marks.
    EXPECT_TRUE(Near(At(paper, kPaperDot, 300, kPrinted.height() / 2), background));
    // Starts 1950 above the centre, where PrintCentralNumbers places the upright middle number.
    const QRectF middle(kPrinted.width() / 2 - 600, kPrinted.height() / 2 - 1950, 1200, 1800);
    EXPECT_GT(Count(paper, kPaperDot, middle, c.middle), 500);
  }
}

TEST(SabrevinPrintedFace, BlanksAreThickFramesOutlinedOrFilled) {
  const S s = Settings(S::kFixedBackground, S::kNone);
  const auto blank = [&](bool outlineOnly) {
    return Render(kPrinted.width(), kPrinted.height(), kPaperDot,
                  [&](TwipsCanvas& c) { PrintBlankCard(c, s, outlineOnly, 3, kPrinted); });
  };
  const QImage outline = blank(true);
  const QImage filled = blank(false);
  const QPointF middle(kPrinted.width() / 2, kPrinted.height() / 2);
  // Outline only leaves the middle as backdrop; the fill is colour index 3, which SuitColour names
  // as suit 4.
  EXPECT_EQ(At(outline, kPaperDot, middle.x(), middle.y()), kBackdrop);
  EXPECT_TRUE(Near(At(filled, kPaperDot, middle.x(), middle.y()), SuitColour(s, 4)));
  // 48 pixels of a 600 dpi printer.
  EXPECT_NEAR(Count(outline, kPaperDot, {0, middle.y(), 400, kPaperDot}, QColor(10, 10, 10)) * kPaperDot, 115, 10);
}

TEST(SabrevinPrintedFace, RoundedCardsLeaveThePaperBeyondTheCurveOfTheirCorners) {
  const QColor dark(20, 60, 140);
  S number;
  number.CardStyle = S::kColouredBackground;
  number.PictureOn = 0;
  // A dark suit 1 on the coloured style, so the card's ground stands apart from the paper the
  // corners should leave.
  number.SuitColor[0] = platform::FromQColor(dark);
  ExpectPaperBeyondRoundedCorners(
      [&](TwipsCanvas& c, int rounded, QSizeF size, double) {
        S s = number;
        s.RoundedOn = rounded;
        PrintCard(c, s, 7, 0, size);
      },
      dark);
}

TEST(SabrevinFaceCache, RedrawsOnlyWhenTheSettingsChange) {
  FaceCache<S> faces = MakeSabrevinFaces();
  EXPECT_EQ(faces.Count(), 50);
  // Faces stay null until the first Refresh draws them.
  EXPECT_TRUE(faces.Face(0).isNull());
  S s;
  // Refresh returns true when it redraws and false for settings equal to the last ones; a margin,
  // a picture or the table colour each count as a change.
  EXPECT_TRUE(faces.Refresh(s));
  EXPECT_FALSE(faces.Refresh(s));
  s.PictureMargin = 30;
  EXPECT_TRUE(faces.Refresh(s));
  s.Picture1 = PlainPicture(Qt::cyan);
  EXPECT_TRUE(faces.Refresh(s));
  EXPECT_FALSE(faces.Refresh(s));
  s.TableColor = platform::RGB(1, 2, 3);
  EXPECT_TRUE(faces.Refresh(s));
  // Numbers outside 0 to 49 give a null face.
  EXPECT_TRUE(faces.Face(50).isNull());
  EXPECT_TRUE(faces.Face(-1).isNull());

  // The kept face is the drawing of that card: 49 is value 9 of suit 5.
  const QImage drawn = Render(kCardWidth, kCardHeight, 15, [&](TwipsCanvas& c) { DrawCard(c, s, 9, 5); });
  // The kept face is the screen rendering, 71 by 96 pixels, equal pixel for pixel to a direct
  // DrawCard.
  EXPECT_EQ(faces.Face(49).size(), QSize(71, 96));
  EXPECT_EQ(faces.Face(49).toImage().convertToFormat(QImage::Format_RGB32), drawn);
}

}  // namespace
}  // namespace sabrevin::faces
