/*
 * Maps twips onto device pixels for any QPainter. A TwipsCanvas keeps twips per pixel in x and y
 * plus an origin in twips. Every drawing call converts positions through ToDevice and divides
 * sizes, pen widths and font heights by tx_ or ty_ before handing them to the painter.
 * TwipsPerPixel chooses the divisor: a paged device's logical dpi, 15 for anything else. Text,
 * Circle, Frame and Picture save and restore the painter, so the caller's pen, brush and transform
 * survive them.
 */
#include "cardfaces/twips_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/core/units.h"

namespace cardfaces {

// A 600 dpi printer gives 2.4 twips a pixel. A QImage is never paged, so it gets 15 whatever dpi
// it carries. The std::max guards a device reporting 0 dpi.
QSizeF TwipsPerPixel(const QPaintDevice& device) {
  // Paged devices (printers and PDF writers) draw at their own resolution.
  if (dynamic_cast<const QPagedPaintDevice*>(&device) != nullptr)
    return {1440.0 / std::max(1, device.logicalDpiX()), 1440.0 / std::max(1, device.logicalDpiY())};
  return {kScreenPixelTwips, kScreenPixelTwips};
}

// A zero or negative size falls back to 15, so later divisions never divide by zero.
TwipsCanvas::TwipsCanvas(QPainter& painter, QSizeF twipsPerPixel, QPointF origin)
    : painter_(painter),
      tx_(twipsPerPixel.width() > 0 ? twipsPerPixel.width() : kScreenPixelTwips),
      ty_(twipsPerPixel.height() > 0 ? twipsPerPixel.height() : kScreenPixelTwips),
      origin_(origin) {}

TwipsCanvas TwipsCanvas::OnDevice(QPainter& painter, QPointF origin) {
  // With no device, QSizeF() has negative sides, so the constructor falls back to 15 twips a
  // pixel.
  return TwipsCanvas(painter, painter.device() ? TwipsPerPixel(*painter.device()) : QSizeF(), origin);
}

// The origin is added in twips before dividing. At 4.8 twips a pixel with no origin, (1500, 1500)
// lands on pixel (312.5, 312.5).
QPointF TwipsCanvas::ToDevice(QPointF twips) const {
  return {(origin_.x() + twips.x()) / tx_, (origin_.y() + twips.y()) / ty_};
}

// Built from the two corners, so a rectangle of negative width stays negative. Fill and Frame
// normalise first.
QRectF TwipsCanvas::ToDevice(const QRectF& twips) const {
  return {ToDevice(twips.topLeft()), ToDevice(twips.bottomRight())};
}

QFont TwipsCanvas::Font(const QString& family, double points, bool bold) const {
  QFont font(family);
  font.setBold(bold);
  return Font(font, points);
}

// Only ty_ sets the height. For example, 44 points at 4.8 twips a pixel is 880 / 4.8 = 183.3,
// which RoundEven makes 183 pixels. The floor is 1 pixel.
QFont TwipsCanvas::Font(QFont font, double points) const {
  // A point is 20 twips; the pixel size keeps the height independent of the device's own idea of
  // its resolution.
  font.setPixelSize(std::max(1, static_cast<int>(platform::RoundEven(points * 20.0 / ty_))));
  return font;
}

// The metrics follow the font's own pixel size, so they are multiplied back into twips.
QSizeF TwipsCanvas::TextSize(const QFont& font, const QString& text) const {
  const QFontMetricsF metrics(font);
  return {metrics.horizontalAdvance(text) * tx_, metrics.height() * ty_};
}

void TwipsCanvas::Text(QPointF topLeft, const QFont& font, const QColor& colour, const QString& text,
                       int escapement) {
  // Empty text leaves the painter untouched.
  if (text.isEmpty()) return;
  painter_.save();
  painter_.setFont(font);
  painter_.setPen(colour);
  painter_.translate(ToDevice(topLeft));
  // Qt turns positive angles clockwise on a y-down device, so the escapement is negated to turn
  // anticlockwise. 1800 becomes −180°.
  painter_.rotate(-escapement / 10.0);
  // Drawn at the ascent below the translated point, so the point is the top-left of the cell
  // rather than the baseline.
  painter_.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
  painter_.restore();
}

void TwipsCanvas::TextCentredAcross(double left, double right, double top, const QFont& font, const QColor& colour,
                                    const QString& text) {
  const double width = TextSize(font, text).width();
  // The left edge is rounded to whole twips. For example, left 0, right 3000 and a text 1000 wide
  // start at 1000.
  Text({static_cast<double>(platform::RoundEven(left + (right - left - width) / 2)), top}, font, colour, text);
}

void TwipsCanvas::Fill(const QRectF& twips, const QColor& colour) {
  painter_.fillRect(ToDevice(twips.normalized()), colour);
}

void TwipsCanvas::Circle(QPointF centre, double radius, const QColor& fill, const QColor& pen, double penTwips) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing);
  if (pen.isValid())
    painter_.setPen(QPen(pen, std::max(1.0, std::round(penTwips / tx_))));
  else
    painter_.setPen(Qt::NoPen);
  painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  // The radius is divided separately by tx_ and ty_, so on a device with unequal resolutions the
  // circle in twips becomes an ellipse in pixels.
  painter_.drawEllipse(ToDevice(centre), radius / tx_, radius / ty_);
  painter_.restore();
}

void TwipsCanvas::Frame(const QRectF& rect, double ellipseTwips, const QColor& pen, double penTwips,
                        const QColor& fill) {
  const QRectF device = ToDevice(rect.normalized());
  // Whole device pixels, at least one, so that a thin line stays crisp and never vanishes.
  const double penPixels = std::max(1.0, std::round(penTwips / tx_));
  // Moving each edge in by half the pen keeps the whole stroke inside rect.
  const QRectF inside = device.adjusted(penPixels / 2, penPixels / 2, -penPixels / 2, -penPixels / 2);
  painter_.save();
  // Antialiasing is used only for rounded corners, so square frames keep sharp pixel-aligned
  // edges.
  painter_.setRenderHint(QPainter::Antialiasing, ellipseTwips > 0);
  painter_.setPen(QPen(pen, penPixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  if (ellipseTwips > 0)
    painter_.drawRoundedRect(inside, ellipseTwips / 2 / tx_, ellipseTwips / 2 / ty_);
  else
    painter_.drawRect(inside);
  painter_.restore();
}

void TwipsCanvas::Picture(const QImage& picture, const QRectF& rect) {
  // A null picture or an empty or inverted rectangle draws nothing.
  if (picture.isNull() || rect.width() <= 0 || rect.height() <= 0) return;
  painter_.save();
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  painter_.drawImage(ToDevice(rect), picture);
  painter_.restore();
}

QRectF PictureRect(QSizeF card, int margin, double inset) {
  // Half the percentage goes to each side. For example, a 3000 × 4000 card with margin 30 and no
  // inset gives mx 450 and my 600, so the rectangle is (450, 600, 2100, 2800).
  const double mx = static_cast<double>(platform::RoundEven(card.width() * margin / 200.0 + inset));
  const double my = static_cast<double>(platform::RoundEven(card.height() * margin / 200.0 + inset));
  return {mx, my, card.width() - 2 * mx, card.height() - 2 * my};
}

}  // namespace cardfaces
