/*
 * Draws the number deck's faces and back on a twips canvas, for the screen and for print. Each
 * face entry point rejects values and suits off the deck, works on a Clamped() copy of the
 * settings, clips to the card with a CardClip held for the whole call, and takes its colours from
 * ColoursOf. The screen face draws the ground, then the centre number, then either the central bar
 * or the corner numbers and marks. Printed cards have their own layout in twips, with pens sized
 * for a 600 dpi printer.
 */
#include "sabrevin/faces/sabrevin_face.h"

#include <QPainter>

#include <algorithm>

#include "cardfaces/face_parts.h"
#include "platform/qt_color.h"

namespace sabrevin::faces {

using namespace cardfaces;

namespace {

// Suit s takes the letter at s - 1; every caller checks that suit is 1 to 5 first.
constexpr char kSuitLetters[] = "SHDCO";

using S = SabrevinCardSettings;

// The colours of a face by style: the background (a clear face shows clearBackground), the
// numbers and the suit's own colour.
struct FaceColours {
  QColor background;
  QColor number;
  QColor suit;
};

// suitIndex is 0-based. Style 2 fills with the suit colour and writes numbers in NumberColor so
// they stay visible; style 0 shows clearBackground; any other style, only 1 after Clamped, uses
// CardBackColor.
FaceColours ColoursOf(const S& s, int suitIndex, const QColor& clearBackground) {
  FaceColours c;
  c.suit = platform::ToQColor(s.SuitColor[static_cast<std::size_t>(suitIndex)]);
  c.background = s.CardStyle == S::kClearBackground    ? clearBackground
                 : s.CardStyle == S::kColouredBackground ? c.suit
                                                         : platform::ToQColor(s.CardBackColor);
  c.number = s.CardStyle == S::kColouredBackground ? platform::ToQColor(s.NumberColor) : c.suit;
  return c;
}

// Printed lines and the picture's inset are in twips, so that a card looks the same from a 300 and
// a 600 dpi printer: the frames of 8 and 48 pixels, the picture's inset of 64 and the circles' line
// of one pixel of a 600 dpi printer.
constexpr double kPrintedCardPen = 19.2;
// At 600 dpi one printer pixel is 1440 / 600 = 2.4 twips, so 48 pixels give 115.2 and 64 give
// 153.6.
constexpr double kPrintedBlankPen = 115.2;
constexpr double kPrintedPictureInset = 153.6;
constexpr double kPrintedThinPen = 2.4;
const QColor kPrintedFrameColour(10, 10, 10);

// Square corners when RoundedOn is off; otherwise four times CornerRadius, e.g. a radius of 106
// gives 424 twips.
double PrintedCornerEllipse(const S& s) { return s.RoundedOn > 0 ? 4.0 * s.CornerRadius : 0.0; }

// The middle number upright and, turned about a point below and to the right, upside down.
void PrintCentralNumbers(TwipsCanvas& canvas, const S& s, QSizeF size, const QColor& colour, const QString& digit) {
  // Anchored 450 left of and 1950 above the centre; the copy at angle 1800 is placed 1060 right of
  // and 3950 below the first.
  const QPointF at(size.width() / 2 - 450, size.height() / 2 - 1950);
  PrintRotatedText(canvas, at, 0, s.FontName, 94, digit, colour);
  PrintRotatedText(canvas, at + QPointF(1060, 3950), 1800, s.FontName, 94, digit, colour);
}

void PrintCentralBar(TwipsCanvas& canvas, const S& s, QSizeF size, const FaceColours& c, const QString& digit) {
  // The suit colour of the middle numbers would vanish on a coloured background: they take the
  // number colour there, as on screen.
  PrintCentralNumbers(canvas, s, size, c.number, digit);
  // Bars 3000 by 500 twips, the lower 4550 below the upper, filled after the middle numbers; each
  // carries a small number, the lower one turned at y 5150.
  const QRectF upper(200, 100, 3000, 500);
  canvas.Fill(upper, c.suit);
  canvas.Fill(upper.translated(0, 4550), c.suit);
  const QColor numberColour = platform::ToQColor(s.NumberColor);
  PrintRotatedText(canvas, {1500, 100}, 0, s.FontName, 24, digit, numberColour);
  PrintRotatedText(canvas, {1800, 100 + 5050}, 1800, s.FontName, 24, digit, numberColour);
}

// The lower mark sits 1200 right of and 4350 below the upper and is narrower. kNone and
// kCentralBar fall to the default, and PrintCard returns before calling this for the central bar.
void PrintDecoration(TwipsCanvas& canvas, const S& s, const FaceColours& c) {
  const QRectF upper(600, 300, 1000, 250);
  const QRectF lower(upper.topLeft() + QPointF(1200, 4350), QSizeF(900, 250));
  switch (s.BarStyle) {
    case S::kRectangle:
      canvas.Fill(upper, c.suit);
      canvas.Fill(lower, c.suit);
      break;
    case S::kRounded: {
      const double ellipse = 4.0 * s.CornerRadius;
      canvas.Frame(upper, ellipse, c.number, kPrintedCardPen, c.number);
      canvas.Frame(lower, ellipse, c.number, kPrintedCardPen, c.number);
      break;
    }
    case S::kCircle: {
      const QPointF centre(840, 480);
      canvas.Circle(centre, 200, c.number, c.suit, kPrintedThinPen);
      canvas.Circle(centre + QPointF(1600, 4300), 200, c.number, c.suit, kPrintedThinPen);
      break;
    }
    default:
      break;
  }
}

void DrawCentralBar(TwipsCanvas& canvas, const S& s, const QColor& suitColour, const QString& digit) {
  const double w = s.CardWidth;
  const double h = s.CardHeight;
  // Bars run from x 50 to w - 75 and are 250 twips deep at top and bottom; the small numbers are
  // centred over the full width inside them.
  canvas.Fill(QRectF(QPointF(50, 50), QPointF(w - 75, 300)), suitColour);
  canvas.Fill(QRectF(QPointF(50, h - 300), QPointF(w - 75, h - 50)), suitColour);
  const QFont small = canvas.Font(s.FontName, 12, true);
  const QColor numberColour = platform::ToQColor(s.NumberColor);
  canvas.TextCentredAcross(0, w, 50, small, numberColour, digit);
  canvas.TextCentredAcross(0, w, h - 300, small, numberColour, digit);
}

void DrawCornerDecoration(TwipsCanvas& canvas, const S& s, const QColor& numberColour, const QString& digit) {
  const double w = s.CardWidth;
  const double h = s.CardHeight;
  const QFont corner = canvas.Font(s.FontName, 14, true);
  canvas.Text({56, -20}, corner, numberColour, digit);
  canvas.Text({w - 225, h - 350}, corner, numberColour, digit);

  // The upper mark spans x 232 to w - 570, the lower w - 570 to w - 270, each 80 twips deep; the
  // rounded style frames and fills them in the number colour.
  const QRectF upper(QPointF(232, 100), QPointF(w - 570, 180));
  const QRectF lower(QPointF(w - 570, h - 180), QPointF(w - 270, h - 100));
  switch (s.BarStyle) {
    case S::kRectangle:
      canvas.Fill(upper, numberColour);
      canvas.Fill(lower, numberColour);
      break;
    case S::kRounded:
      canvas.Frame(upper, s.CornerRadius, numberColour, kScreenPixelTwips, numberColour);
      canvas.Frame(lower, s.CornerRadius, numberColour, kScreenPixelTwips, numberColour);
      break;
    case S::kCircle:
      canvas.Circle({320, 150}, 70, numberColour);
      canvas.Circle({w - 350, h - 180}, 70, numberColour);
      break;
    default:
      break;
  }
}

}  // namespace

// Value 7, suit 2: "0", then "7", then the letter at index 1 gives "07H".
QString CardCode(int value, int suit) {
  if (value < 0 || value >= kValues || suit < 1 || suit > kSuits) return {};
  return QStringLiteral("0%1%2").arg(value).arg(QLatin1Char(kSuitLetters[suit - 1]));
}

void DrawCard(TwipsCanvas& canvas, const SabrevinCardSettings& settings, int value, int suit) {
  if (value < 0 || value >= kValues || suit < 1 || suit > kSuits) return;
  // Clamped first, so every style, bar and colour the switches below meet is one they handle.
  const S s = Clamped(settings);
  const QSizeF card(s.CardWidth, s.CardHeight);
  const CardClip clip(canvas, card);

  const FaceColours c = ColoursOf(s, suit - 1, platform::ToQColor(s.TableColor));
  DrawFaceGround(canvas, s, card, c.background, ScreenFrame(s));

  const QString digit = QString::number(value);
  const QFont centre = canvas.Font(s.FontName, 40, true);
  const QSizeF cell = canvas.TextSize(centre, digit);
  // Centres the text cell on the card: for a card 1065 wide and a cell 400 wide, x = 332.5.
  canvas.Text({(s.CardWidth - cell.width()) / 2, (s.CardHeight - cell.height()) / 2}, centre, c.number, digit);

  if (s.BarStyle == S::kCentralBar)
    DrawCentralBar(canvas, s, c.suit, digit);
  else
    DrawCornerDecoration(canvas, s, c.number, digit);
}

void DrawCardBack(TwipsCanvas& canvas, QSizeF size) {
  const CardClip clip(canvas, size);
  const QRectF whole(QPointF(0, 0), size);
  canvas.Fill(whole, QColor(24, 48, 140));
  const QRectF inner = whole.adjusted(75, 75, -75, -75);
  canvas.Frame(inner, 0, Qt::white, 2 * kScreenPixelTwips);
  // A lattice of thin diagonals, drawn in device pixels within the inner frame.
  QPainter& p = canvas.Painter();
  p.save();
  // The lattice is clipped 45 twips inside the white frame, intersected with any clip already set;
  // save and restore keep this clip, the antialiasing and the pen from reaching later drawing.
  p.setClipRect(canvas.ToDevice(inner.adjusted(45, 45, -45, -45)), Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing);
  // One screen pixel in twips divided by Tx gives the pen width in device pixels, held at 1 at
  // least.
  p.setPen(QPen(QColor(120, 150, 230), std::max(1.0, kScreenPixelTwips / canvas.Tx())));
  const double step = 120;
  // Starting at -height lets diagonals that begin left of the card still cross it; each pass draws
  // one line of each slope, 120 twips apart.
  for (double d = -size.height(); d < size.width(); d += step) {
    p.drawLine(canvas.ToDevice({d, 0}), canvas.ToDevice({d + size.height(), size.height()}));
    p.drawLine(canvas.ToDevice({d + size.height(), 0}), canvas.ToDevice({d, size.height()}));
  }
  p.restore();
  // Drawn last so the black outline lies over the lattice and the blue.
  canvas.Frame(whole, 0, Qt::black, kScreenPixelTwips);
}

// suitIndex is 0-based here, unlike DrawCard's suit; clear cards print on QBColor(15), not the
// table colour.
void PrintCard(TwipsCanvas& canvas, const SabrevinCardSettings& settings, int value, int suitIndex, QSizeF size) {
  if (value < 0 || value >= kValues || suitIndex < 0 || suitIndex >= kSuits) return;
  const S s = Clamped(settings);
  const CardClip clip(canvas, size);
  const FaceColours c = ColoursOf(s, suitIndex, platform::ToQColor(platform::QBColor(15)));
  DrawPrintedGround(canvas, s, size, c.background, {PrintedCornerEllipse(s), kPrintedCardPen, kPrintedFrameColour},
                    kPrintedPictureInset);

  const QString digit = QString::number(value);
  if (s.BarStyle == S::kCentralBar) {
    // The central bar ends the card: no corner numbers, card text or other marks.
    PrintCentralBar(canvas, s, size, c, digit);
    return;
  }
  PrintRotatedText(canvas, {200, 100}, 0, s.FontName, 32, digit, c.number);
  PrintRotatedText(canvas, {size.width() - 250, size.height() - 100}, 1800, s.FontName, 32, digit, c.number);
  PrintCentralNumbers(canvas, s, size, c.number, digit);
  DrawPrintedCardText(canvas, size, s.FontName, c.number, s.CardText);
  // On a coloured background the ground is the suit colour, so suit-coloured marks would not show.
  if (s.CardStyle != S::kColouredBackground) PrintDecoration(canvas, s, c);
}

void PrintBlankCard(TwipsCanvas& canvas, const SabrevinCardSettings& settings, bool outlineOnly, int colourIndex,
                    QSizeF size) {
  if (colourIndex < 0 || colourIndex >= kSuits) return;
  const S s = Clamped(settings);
  const CardClip clip(canvas, size);
  // An invalid QColor as the fill is the outline-only case, which leaves the inside as it was.
  const QColor fill = outlineOnly ? QColor() : platform::ToQColor(s.SuitColor[static_cast<std::size_t>(colourIndex)]);
  canvas.Frame(QRectF(QPointF(0, 0), size), PrintedCornerEllipse(s), kPrintedFrameColour, kPrintedBlankPen, fill);
}

}  // namespace sabrevin::faces
