#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;

// Drawing in twips on any painter: the window's surfaces, a QImage and a printer page. Every size
// goes through the device's twips per pixel, pens included, so that a face looks the same at
// 96 dpi on screen and at 300 or 600 dpi on paper.

namespace cardfaces {

// One pixel of the screen, the unit of the thin lines of a face.
inline constexpr double kScreenPixelTwips = 15.0;

// Twips per device pixel: a printer's own resolution, and 15 for the screen and its images.
QSizeF TwipsPerPixel(const QPaintDevice& device);

class TwipsCanvas {
 public:
  // origin: where twips (0, 0) lies on the device, in twips from the device's top-left corner.
  TwipsCanvas(QPainter& painter, QSizeF twipsPerPixel, QPointF origin = {});
  // At the resolution of the painter's device (TwipsPerPixel).
  static TwipsCanvas OnDevice(QPainter& painter, QPointF origin = {});

  QPainter& Painter() { return painter_; }
  double Tx() const { return tx_; }
  double Ty() const { return ty_; }
  QPointF ToDevice(QPointF twips) const;
  QRectF ToDevice(const QRectF& twips) const;

  // A font whose character height is that many points at this device's resolution.
  QFont Font(const QString& family, double points, bool bold = false) const;
  QFont Font(QFont font, double points) const;
  // A text's cell in twips: its advance width and the font's line height.
  QSizeF TextSize(const QFont& font, const QString& text) const;

  // Text with the top-left of its cell at (x, y) twips; an escapement in tenths of a degree turns
  // it anticlockwise about that point (1800 draws it upside down, reaching left and up).
  void Text(QPointF topLeft, const QFont& font, const QColor& colour, const QString& text, int escapement = 0);
  // Centred across the width between left and right.
  void TextCentredAcross(double left, double right, double top, const QFont& font, const QColor& colour,
                         const QString& text);

  void Fill(const QRectF& twips, const QColor& colour);
  // A circle filled with fill (invalid for none), outlined with a pen penTwips wide when pen is valid.
  void Circle(QPointF centre, double radius, const QColor& fill, const QColor& pen = {}, double penTwips = 0);
  // A frame whose corners are rounded by an ellipse ellipseTwips wide and high (0 gives square
  // corners), drawn inside rect with a pen penTwips wide; fill may be invalid for none.
  void Frame(const QRectF& rect, double ellipseTwips, const QColor& pen, double penTwips, const QColor& fill = {});
  // The whole picture stretched into rect.
  void Picture(const QImage& picture, const QRectF& rect);

 private:
  QPainter& painter_;
  double tx_;
  double ty_;
  QPointF origin_;
};

// The rectangle that a picture with that margin (percent of the card size, both sides together)
// is stretched into; each side loses half the margin and inset twips, rounded to whole twips.
QRectF PictureRect(QSizeF card, int margin, double inset = 0);

}  // namespace cardfaces
