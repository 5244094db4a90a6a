#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cmath>
#include <functional>

#include "cardfaces/card_settings.h"
#include "cardfaces/print_sheet.h"
#include "cardfaces/twips_canvas.h"

namespace cardfaces::facetest {

// The start-up card size in twips.
inline constexpr double kW = kCardWidth;
inline constexpr double kH = kCardHeight;

// A card of width x height twips rendered at tx twips a pixel, on a backdrop no face uses.
inline const QColor kBackdrop(255, 0, 255);

inline QImage Render(double width, double height, double tx, const std::function<void(TwipsCanvas&)>& draw) {
  QImage image(static_cast<int>(std::ceil(width / tx)), static_cast<int>(std::ceil(height / tx)),
               QImage::Format_RGB32);
  image.fill(kBackdrop);
  QPainter painter(&image);
  TwipsCanvas canvas(painter, QSizeF(tx, tx));
  draw(canvas);
  return image;
}

// The pixel under a point in twips.
inline QColor At(const QImage& image, double tx, double x, double y) {
  return image.pixelColor(static_cast<int>(x / tx), static_cast<int>(y / tx));
}

inline bool Near(const QColor& a, const QColor& b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of a colour within a rectangle given in twips.
inline int Count(const QImage& image, double tx, const QRectF& twips, const QColor& colour, int tolerance = 40) {
  const QRect r = QRect(static_cast<int>(twips.left() / tx), static_cast<int>(twips.top() / tx),
                        static_cast<int>(twips.width() / tx), static_cast<int>(twips.height() / tx))
                      .intersected(image.rect());
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += Near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
  return n;
}

// The bounding box in twips of the pixels of a colour.
inline QRectF BoxOf(const QImage& image, double tx, const QColor& colour, int tolerance = 60) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Near(image.pixelColor(x, y), colour, tolerance)) box |= QRect(x, y, 1, 1);
  return {box.left() * tx, box.top() * tx, box.width() * tx, box.height() * tx};
}

// A picture of one plain colour, so that its edges show where it was painted.
inline QImage PlainPicture(const QColor& colour) {
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// A printed card drawn by draw(canvas, roundedOn, size, pixelTwips) at 300 dpi, rounded and square:
// the rounded one leaves the paper beyond the curve of its corners, the square one covers them, and
// either fills the card up to its frame with ground.
inline void ExpectPaperBeyondRoundedCorners(
    const std::function<void(TwipsCanvas&, int roundedOn, QSizeF size, double pixelTwips)>& draw, const QColor& ground) {
  const QSizeF size = PrintedCardSize(kCardWidth, kCardHeight);
  constexpr double kTx = 1440.0 / 300;
  for (int rounded : {1, 0}) {
    SCOPED_TRACE(rounded == 1 ? "rounded" : "square");
    const QImage face = PaintPrintedFace(size, kTx, [&](TwipsCanvas& canvas) { draw(canvas, rounded, size, kTx); });
    // 30 twips in from each corner along the diagonal lies outside a curve of 424 twips, inside
    // the frame of a square card.
    for (const QPointF corner : {QPointF(30, 30), QPointF(size.width() - 30, 30), QPointF(30, size.height() - 30),
                                 QPointF(size.width() - 30, size.height() - 30)}) {
      const QColor shown = face.pixelColor(static_cast<int>(corner.x() / kTx), static_cast<int>(corner.y() / kTx));
      if (rounded == 1)
        EXPECT_EQ(shown.alpha(), 0) << corner.x() << "," << corner.y();
      else
        EXPECT_EQ(shown.alpha(), 255) << corner.x() << "," << corner.y();
    }
    // The ground fills the card up to its frame all the same.
    EXPECT_TRUE(Near(face.pixelColor(static_cast<int>(150 / kTx), face.height() / 2), ground));
  }
}

}  // namespace cardfaces::facetest
