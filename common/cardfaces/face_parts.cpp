/*
 * Draws the parts every game's card faces share onto a TwipsCanvas: the ground of a screen or
 * printed card, printed fonts, and text turned by an escapement. CardClip wraps the drawing in a
 * painter save and restore, so the clip holds only while it lives. Both grounds paint in the same
 * order (background, then picture, then frame), so the frame always lies over the picture.
 */
#include "cardfaces/face_parts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <cmath>

#include "cardfaces/symbol_font.h"

namespace cardfaces {

CardClip::CardClip(TwipsCanvas& canvas, QSizeF card) : canvas_(canvas) {
  canvas_.Painter().save();
  // The card rectangle is turned into device coordinates and intersected with any clip already
  // set; the save lets the destructor's restore drop it again.
  canvas_.Painter().setClipRect(canvas_.ToDevice(QRectF(QPointF(0, 0), card)), Qt::IntersectClip);
}

CardClip::~CardClip() { canvas_.Painter().restore(); }

FrameLook ScreenFrame(const CardSettings& s) {
  return {s.RoundedOn > 0 ? static_cast<double>(s.CornerRadius) : 0.0, kScreenPixelTwips, Qt::black};
}

void DrawFaceGround(TwipsCanvas& canvas, const CardSettings& s, QSizeF size, const QColor& background,
                    const FrameLook& frame, double pictureInset) {
  const QRectF whole(QPointF(0, 0), size);
  canvas.Fill(whole, background);
  if (s.PictureOn == 1) canvas.Picture(s.Picture1, PictureRect(size, s.PictureMargin, pictureInset));
  canvas.Frame(whole, frame.Ellipse, frame.Pen, frame.PenTwips);
}

void DrawPrintedGround(TwipsCanvas& canvas, const CardSettings& s, QSizeF size, const QColor& background,
                       const FrameLook& frame, double pictureInset) {
  const QRectF whole(QPointF(0, 0), size);
  // The outline drawn in the background colour first fills the card out to the outline's outer
  // edge and no further.
  canvas.Frame(whole, frame.Ellipse, background, frame.PenTwips, background);
  if (s.PictureOn == 1) canvas.Picture(s.Picture1, PictureRect(size, s.PictureMargin, pictureInset));
  canvas.Frame(whole, frame.Ellipse, frame.Pen, frame.PenTwips);
}

QFont PrintedFont(const TwipsCanvas& canvas, const QString& family, double points) {
  // A longer family name is cut to its first 31 characters.
  constexpr int kFaceNameLength = 31;
  return canvas.Font(family.left(kFaceNameLength), points);
}

void PrintRotatedText(TwipsCanvas& canvas, QPointF xy, int escapement, const QString& fontName, double size,
                      const QString& text, const QColor& colour) {
  const QFont font = fontName.compare(QStringLiteral("symbol"), Qt::CaseInsensitive) == 0
                         ? canvas.Font(SymbolFont(), size)
                         : PrintedFont(canvas, fontName, size);
  // The glyph's drop goes down the turned text, not down the page.
  const double drop = SymbolCellDrop(font) * canvas.Ty();
  // With escapement 0 the point moves straight down by drop; with 1800 the angle is π, so it moves
  // up the page, which is down the upside-down text.
  const double angle = qDegreesToRadians(escapement / 10.0);
  canvas.Text(xy + QPointF(drop * std::sin(angle), drop * std::cos(angle)), font, colour, text, escapement);
}

void DrawPrintedCardText(TwipsCanvas& canvas, QSizeF size, const QString& fontName, const QColor& colour,
                         const QString& text) {
  constexpr double kCardTextPoints = 9;
  if (text.isEmpty()) return;
  QFont measure(QStringLiteral("Arial"));
  measure.setPixelSize(10);
  // The width is measured in 10-pixel Arial and converted to twips, not in the printed font.
  const double width = QFontMetricsF(measure).horizontalAdvance(text) * kScreenPixelTwips;
  const double left = (size.width() - width) / 2;
  PrintRotatedText(canvas, {left, 50}, 0, fontName, kCardTextPoints, text, colour);
  // The upside-down copy is anchored at the right end of the upright text's span and reaches back
  // to left. For example, on a card 1065 twips wide with text 300 twips wide, left is 382.5 and
  // this anchor is 682.5.
  PrintRotatedText(canvas, {left + width, size.height() - 50}, 1800, fontName, kCardTextPoints, text, colour);
}

}  // namespace cardfaces
