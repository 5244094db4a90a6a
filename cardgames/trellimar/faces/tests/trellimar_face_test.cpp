// Faces of the playing cards rendered to images and read at a few pixels.

#include <gtest/gtest.h>

#include <functional>

#include "cardfaces/symbol_font.h"
#include "cardfaces/testing/face_test_support.h"
#include "platform/qt_color.h"
#include "trellimar/faces/trellimar_face.h"

namespace trellimar::faces {
namespace {

using namespace cardfaces;
using namespace cardfaces::facetest;
using T = TrellimarCardSettings;

// The plain ground colour that the reads expect wherever a face leaves its background showing.
const QColor kBack(220, 220, 220);
const QColor kBlack(0, 0, 0);
// The same palette entry 4 that SuitColour gives hearts and diamonds.
const QColor kRed = platform::ToQColor(platform::QBColor(4));

// Switches the picture off so that the reads see the plain ground and not a picture behind the
// parts.
T Settings(int style) {
  T s;
  s.CardStyle = style;
  s.PictureOn = 0;
  return s;
}

// Every read below passes the same 15 that the face is rendered with here, so its twip coordinates
// land on the right pixels.
QImage Face(const T& s, int rank, QChar suit, double tx = 15) {
  return Render(s.CardWidth, s.CardHeight, tx, [&](TwipsCanvas& c) { DrawCard(c, s, rank, suit); });
}

// The standard style is left out of this table because it draws its own layout whatever the
// settings say.
TEST(TrellimarFace, EachStyleDrawsItsParts) {
  // Where each part of a face lies, in twips: the body of the large glyph left of the middle, which
  // the centre rank barely reaches, the centre rank (which the large glyphs cover too), and the
  // corner index of rank and glyph.
  const QRectF glyphBody(200, 450, 200, 400);
  const QRectF centre(380, 520, 305, 400);
  const QRectF corner(30, 0, 330, 300);
  struct StyleCase {
    int style;
    bool glyphOnTop;
    bool inkInCentre;
  };
  // Custom styles draw the large glyph; numbers-only draws only the centre rank; corners-only
  // draws neither, so only the corner indexes carry ink.
  const StyleCase styles[] = {{T::kCustomSmall, true, true},
                              {T::kCustomLarge, true, true},
                              {T::kNumbersOnly, false, true},
                              {T::kCornersOnly, false, false}};
  for (const StyleCase& sc : styles) {
    for (QChar suit : {u'S', u'H'}) {
      SCOPED_TRACE(::testing::Message() << "style " << sc.style << " suit " << suit.toLatin1());
      const QColor colour = suit == u'S' ? kBlack : kRed;
      const QImage face = Face(Settings(sc.style), 10, suit);
      // A point low on the left edge that no style paints, so it must keep the ground colour.
      EXPECT_TRUE(Near(At(face, 15, 90, 1300), kBack));
      EXPECT_GT(Count(face, 15, corner, colour), 10);
      // The lower-right corner index: DrawCard puts the rank at (w-375, h-300) and the glyph at
      // (w-250, h-375), both inside this box.
      EXPECT_GT(Count(face, 15, {kW - 375, kH - 375, 345, 360}, colour), 10);
      // The thresholds separate real ink from the few pixels that the numbers-only rank spills
      // into the glyph box.
      EXPECT_EQ(Count(face, 15, glyphBody, colour) > 60, sc.glyphOnTop);
      EXPECT_EQ(Count(face, 15, centre, colour) > 40, sc.inkInCentre);
    }
  }
}

// Dark pixels show the glyph, and ground-coloured pixels inside the same box show the rank that
// DrawCard writes in the background colour.
TEST(TrellimarFace, CustomStylesCutTheRankOutOfTheGlyph) {
  // The large glyph of style 2 covers the middle; the rank shows in the background colour inside it.
  const QImage face = Face(Settings(T::kCustomLarge), 12, u'S');
  const QRectF rank(380, 550, 305, 340);
  EXPECT_GT(Count(face, 15, rank, kBlack), 100);
  EXPECT_GT(Count(face, 15, rank, kBack), 10);
}

// The custom picture, the green back and the square frame are all set, so any of them showing
// would mean the standard face read the settings.
TEST(TrellimarFace, StandardFaceIgnoresTheCustomSettings) {
  T s = Settings(T::kStandard);
  s.PictureOn = 1;
  s.Picture1 = PlainPicture(QColor(0, 255, 255));
  s.RoundedOn = 0;
  s.CardBackColor = platform::RGB(0, 255, 0);
  for (int rank : {1, 10, 13}) {
    const QImage face = Face(s, rank, u'D');
    EXPECT_EQ(Count(face, 15, {0, 0, kW, kH}, QColor(0, 255, 255), 30), 0);
    EXPECT_EQ(Count(face, 15, {0, 0, kW, kH}, QColor(0, 255, 0), 30), 0);
    // DrawStandardFace fills the whole card white before anything else, so a point near the edge
    // stays white.
    EXPECT_EQ(face.pixelColor(6, 48), QColor(Qt::white)) << rank;
    EXPECT_NE(face.pixelColor(0, 0), QColor(Qt::black));  // its own rounded frame
    EXPECT_GT(Count(face, 15, {0, 0, kW, kH}, kRed), 40);
  }
  // Every face of the pack differs from every other.
  std::vector<QImage> faces;
  // Each new face is compared with every earlier one, so two cards that look the same fail at the
  // later of them.
  for (int i = 0; i < kCards; ++i) {
    faces.push_back(Face(s, RankOfIndex(i), kSuitLetters[SuitIndexOfIndex(i)]));
    for (int j = 0; j < i; ++j) ASSERT_NE(faces[static_cast<std::size_t>(j)], faces.back()) << j << " " << i;
  }
}

// Corners-only keeps the face empty apart from the corner indexes, so the frame and picture can be
// read clearly.
TEST(TrellimarFace, FrameAndPicture) {
  T s = Settings(T::kCornersOnly);
  s.RoundedOn = 1;
  s.CornerRadius = 0;  // computed again from the switch
  s.PictureOn = 1;
  s.PictureMargin = 20;
  s.Picture1 = PlainPicture(QColor(0, 255, 255));
  QImage face = Face(s, 5, u'C');
  // With rounding on, the very corner pixel lies outside the curve and keeps the ground colour,
  // while a pixel further along the top edge is the black frame.
  EXPECT_TRUE(Near(face.pixelColor(0, 0), kBack));
  EXPECT_EQ(face.pixelColor(35, 0), QColor(Qt::black));
  // Just inside the left edge the picture margin still shows ground; further in, the cyan picture
  // begins.
  EXPECT_TRUE(Near(At(face, 15, 75, 720), kBack));
  EXPECT_TRUE(Near(At(face, 15, 140, 720), QColor(0, 255, 255)));

  s.RoundedOn = 0;
  face = Face(s, 5, u'C');
  // Square corners bring the frame right into the corner pixel.
  EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::black));
}

TEST(TrellimarFace, GlyphCodesChooseTheCharacter) {
  T s = Settings(T::kCustomSmall);
  const QImage spade = Face(s, 3, u'S');
  s.SpadeGlyph = 167;  // the club
  const QImage club = Face(s, 3, u'S');
  s.SpadeGlyph = 0x41;  // Alpha, not a suit: drawn as that character
  const QImage alpha = Face(s, 3, u'S');
  // Changing the spade's glyph code must change the drawn glyph, whether the code is another
  // suit's or not a suit at all.
  EXPECT_NE(spade, club);
  EXPECT_NE(spade, alpha);
  // A black suit with the club's code looks exactly like the club.
  EXPECT_EQ(club, Face(Settings(T::kCustomSmall), 3, u'C'));
}

TEST(TrellimarFace, CodesRanksAndIndexes) {
  // The code is the rank padded to two digits, the suit letter, then F; a rank or letter outside
  // the pack gives an empty string.
  EXPECT_EQ(CardCode(1, u'S'), "01SF");
  EXPECT_EQ(CardCode(12, u'H'), "12HF");
  EXPECT_EQ(CardCode(14, u'H'), "");
  EXPECT_EQ(CardCode(1, u'X'), "");
  // Ace and ten are written "1" and "T" here, unlike the "A" and "10" of the standard face's
  // indexes.
  EXPECT_EQ(RankText(1), "1");
  EXPECT_EQ(RankText(10), "T");
  EXPECT_EQ(RankText(13), "K");
  // The index is 13 times the suit index plus rank minus 1: king of the fourth suit is 13*3+13-1 =
  // 51, and 25 is 13*1+12, a king.
  EXPECT_EQ(CardIndex(1, 0), 0);
  EXPECT_EQ(CardIndex(13, 3), 51);
  EXPECT_EQ(RankOfIndex(25), 13);
  EXPECT_EQ(SuitIndexOfIndex(26), 2);

  T s;
  s.CardStyle = 5;
  s.HeartGlyph = 300;
  // Style 5 is off the 0-4 list and falls back to numbers-only; a glyph code of 300 falls back to
  // the default heart 169.
  EXPECT_EQ(Clamped(s).CardStyle, T::kNumbersOnly);
  EXPECT_EQ(Clamped(s).HeartGlyph, 169);
}

TEST(TrellimarFace, JokersForPrinting) {
  T s = Settings(T::kStandard);
  // A card far larger than the screen face, rendered at the coarser scale 4.8 for printing.
  const double w = kW * 3.65 * 0.865;
  const double h = kH * 3.65;
  for (int joker : {1, 2}) {
    const QImage card = Render(w, h, 4.8, [&](TwipsCanvas& c) { DrawJoker(c, s, joker, {w, h}, FrameLook{400, 20, QColor(10, 10, 10)}); });
    const QColor colour = joker == 1 ? kBlack : kRed;
    // DrawJoker writes "Joker" from x = w/2-1200 at the top and turns a copy about (w/2+1200,
    // h-150), so both boxes span the same 2400 twips.
    EXPECT_GT(Count(card, 4.8, {w / 2 - 1200, 150, 2400, 1000}, colour), 100) << joker;
    EXPECT_GT(Count(card, 4.8, {w / 2 - 1200, h - 1150, 2400, 1000}, colour), 100) << joker;
    // The middle of a joker is left as plain ground.
    EXPECT_TRUE(Near(At(card, 4.8, w / 2, h / 2), kBack));
  }
  EXPECT_EQ(DefaultCardPicture().size(), QSize(128, 128));
}

TEST(TrellimarPrintedFace, RoundedCardsLeaveThePaperBeyondTheCurveOfTheirCorners) {
  const QColor dark(20, 60, 140);
  T playing;
  playing.CardStyle = T::kCustomSmall;
  playing.PictureOn = 0;
  playing.CardBackColor = platform::FromQColor(dark);
  struct Case {
    const char* name;
    std::function<void(TwipsCanvas&, const T&, QSizeF, double)> draw;
  };
  for (const Case& c : {Case{"playing card",
                             [](TwipsCanvas& canvas, const T& s, QSizeF size, double tx) {
                               DrawPrintedCard(canvas, s, 5, u'H', size, PrintFrame(s, tx));
                             }},
                        Case{"joker", [](TwipsCanvas& canvas, const T& s, QSizeF size, double tx) {
                               DrawJoker(canvas, s, 1, size, PrintFrame(s, tx));
                             }}}) {
    SCOPED_TRACE(c.name);
    // The draw callback is called with each rounding switch, setting RoundedOn on a fresh copy so
    // one case cannot leak into the next.
    ExpectPaperBeyondRoundedCorners(
        [&](TwipsCanvas& canvas, int rounded, QSizeF size, double tx) {
          T s = playing;
          s.RoundedOn = rounded;
          c.draw(canvas, s, size, tx);
        },
        dark);
  }
}

TEST(TrellimarFaceCache, FacesByCardIndex) {
  FaceCache<T> faces = MakeTrellimarFaces();
  EXPECT_EQ(faces.Count(), 52);
  T s;
  s.PictureOn = 0;
  // Refresh is expected to report true after the picture is switched off, and again after the club
  // glyph changes.
  EXPECT_TRUE(faces.Refresh(s));
  s.ClubGlyph = 168;
  EXPECT_TRUE(faces.Refresh(s));
  // Index 13 x suit + rank - 1: 38 is the king of diamonds.
  const QImage drawn = Render(kCardWidth, kCardHeight, 15, [&](TwipsCanvas& c) { DrawCard(c, s, 13, u'D'); });
  // The cached face is converted to RGB32 so that it can be compared pixel for pixel with the face
  // drawn directly.
  EXPECT_EQ(faces.Face(38).toImage().convertToFormat(QImage::Format_RGB32), drawn);
}

}  // namespace
}  // namespace trellimar::faces
