/*
 * Paints Sabrevin card faces and a card back onto a TwipsCanvas, with every position in twips.
 * DrawCard rejects values and suits out of range, clamps the settings and clips to the card. It
 * then picks the background by CardStyle, draws the ground and the large centred digit, and
 * finally either the central bars or the corner decoration, by BarStyle. CardCode gives the text
 * code for a value and a suit. DrawCardBack paints a fixed blue back with a diagonal lattice.
 */
#include "cardfaces/sabrevin_face.h"

#include <QPainter>

#include <algorithm>

#include "cardfaces/face_parts.h"
#include "platform/qt_color.h"

namespace cardfaces::sabrevin {

namespace {

// Indexed by suit - 1, so suit 1 gives 'S'.
constexpr char kSuitLetters[] = "SHDCO";

using S = SabrevinCardSettings;

// Two bands in the suit colour, each 250 twips tall, run from 50 twips in to 75 twips short of the
// right edge, one at the top and one at the bottom. A small digit is centred across the full width
// on each band.
void DrawCentralBar(TwipsCanvas& canvas, const S& s, const QColor& suitColour, const QString& digit) {
  const double w = s.CardWidth;
  const double h = s.CardHeight;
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
  // The top digit starts 20 twips above the card, and CardClip trims whatever part of it falls
  // outside.
  canvas.Text({56, -20}, corner, numberColour, digit);
  canvas.Text({w - 225, h - 350}, corner, numberColour, digit);

  // The upper bar ends exactly where the lower bar starts, at w - 570. For a width of 1500, the
  // upper bar spans 232 to 930 and the lower bar spans 930 to 1230.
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
    // Any other BarStyle leaves only the two corner digits.
    default:
      break;
  }
}

}  // namespace

QString CardCode(int value, int suit) {
  // A value or suit out of range gives an empty string.
  if (value < 0 || value >= kValues || suit < 1 || suit > kSuits) return {};
  // For example, value 7 and suit 2 give "07H".
  return QStringLiteral("0%1%2").arg(value).arg(QLatin1Char(kSuitLetters[suit - 1]));
}

void DrawCard(TwipsCanvas& canvas, const SabrevinCardSettings& settings, int value, int suit) {
  // Bad input returns before the clip is set or any paint is laid.
  if (value < 0 || value >= kValues || suit < 1 || suit > kSuits) return;
  const S s = Clamped(settings);
  const QSizeF card(s.CardWidth, s.CardHeight);
  // The clip lives to the end of the function, so every later step is clipped to the card.
  const CardClip clip(canvas, card);

  const QColor suitColour = platform::ToQColor(s.SuitColor[static_cast<std::size_t>(suit - 1)]);
  QColor background = platform::ToQColor(s.CardBackColor);
  // A clear card shows the table colour, and a coloured card takes the suit colour.
  if (s.CardStyle == S::kClearBackground) background = platform::ToQColor(s.TableColor);
  if (s.CardStyle == S::kColouredBackground) background = suitColour;
  DrawFaceGround(canvas, s, card, background, ScreenFrame(s));

  // On a suit-coloured background the digit uses NumberColor, since the suit colour would make it
  // vanish.
  const QColor numberColour =
      s.CardStyle == S::kColouredBackground ? platform::ToQColor(s.NumberColor) : suitColour;
  const QString digit = QString::number(value);
  const QFont centre = canvas.Font(s.FontName, 40, true);
  const QSizeF cell = canvas.TextSize(centre, digit);
  // Centred from the measured text cell. For example, a card 1500 wide and a cell 600 wide put the
  // text at x = 450.
  canvas.Text({(s.CardWidth - cell.width()) / 2, (s.CardHeight - cell.height()) / 2}, centre, numberColour, digit);

  if (s.BarStyle == S::kCentralBar)
    DrawCentralBar(canvas, s, suitColour, digit);
  else
    DrawCornerDecoration(canvas, s, numberColour, digit);
}

void DrawCardBack(TwipsCanvas& canvas, QSizeF size) {
  const CardClip clip(canvas, size);
  const QRectF whole(QPointF(0, 0), size);
  canvas.Fill(whole, QColor(24, 48, 140));
  // The white inner frame lies 75 twips inside the edge, and the lattice is clipped a further 45
  // twips inside that.
  const QRectF inner = whole.adjusted(75, 75, -75, -75);
  canvas.Frame(inner, 0, Qt::white, 2 * kScreenPixelTwips);
  // A lattice of thin diagonals, drawn in device pixels within the inner frame.
  QPainter& p = canvas.Painter();
  p.save();
  p.setClipRect(canvas.ToDevice(inner.adjusted(45, 45, -45, -45)), Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing);
  // The pen is one screen pixel expressed in device units through Tx(), and never thinner than 1.
  p.setPen(QPen(QColor(120, 150, 230), std::max(1.0, kScreenPixelTwips / canvas.Tx())));
  const double step = 120;
  // d runs from -height to width so that the lines cover the whole card. Each pair spans the full
  // height with an equal horizontal shift, so the two lines cross at right angles.
  for (double d = -size.height(); d < size.width(); d += step) {
    p.drawLine(canvas.ToDevice({d, 0}), canvas.ToDevice({d + size.height(), size.height()}));
    p.drawLine(canvas.ToDevice({d + size.height(), 0}), canvas.ToDevice({d, size.height()}));
  }
  // The lattice clip is dropped before the outer black frame, so that frame is not cut away.
  p.restore();
  canvas.Frame(whole, 0, Qt::black, kScreenPixelTwips);
}

}  // namespace cardfaces::sabrevin
