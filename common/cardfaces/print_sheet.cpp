/*
 * Lays out printed decks in twips. PrintPlaces walks places 1 to n in order: for each it has
 * PaintPrintedFace paint the caller's face into a transparent ARGB image at the printer's
 * resolution, capped at kPrintDpiLimit. It then hands that image to the printer at PrintPlace(k)
 * and starts a new page after every sixth place. PrintedCardSize gives the card size that every
 * place is painted and placed at.
 */
#include "cardfaces/print_sheet.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/printer.h"

namespace cardfaces {

// Each product is rounded through float before widening. For example, 1000 by 1000 gives 1000 ×
// 3.65 × 0.865 = 3157.25 wide and 3650 high.
QSizeF PrintedCardSize(int cardWidth, int cardHeight) {
  return {static_cast<double>(static_cast<float>(cardWidth * 3.65 * 0.865)),
          static_cast<double>(static_cast<float>(cardHeight * 3.65))};
}

// k must start at 1. For k = 5: onPage 4, row 2, column 2, so the corner is (3700 × 2 − 3300, 7000
// × 2 − 6200) = (4100, 7800). k = 7 wraps to onPage 0, which is (400, 800) on the next page.
QPointF PrintPlace(int k) {
  const int onPage = (k - 1) % kPlacesPerPage;
  const int row = onPage / 3 + 1;
  const int column = onPage % 3 + 1;
  return {3700.0 * column - 3300, 7000.0 * row - 6200};
}

QImage PaintPrintedFace(QSizeF size, double printerTwips, const DrawPrintedFace& draw) {
  // The larger of the two twips-per-pixel values wins, so finer printers are held to 4.8 twips a
  // pixel: a 600 dpi printer (2.4) gets 4.8.
  const double tx = std::max(printerTwips, 1440.0 / kPrintDpiLimit);
  // Rounded up so the image covers the whole card, and at least 1 by 1 pixel even for a zero or
  // tiny size.
  QImage image(std::max(1, static_cast<int>(std::ceil(size.width() / tx))),
               std::max(1, static_cast<int>(std::ceil(size.height() / tx))), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  TwipsCanvas canvas(painter, QSizeF(tx, tx));
  draw(canvas);
  // Ends painting before the image is returned, so the returned image is no longer the painter's
  // device.
  painter.end();
  return image;
}

void PrintPlaces(platform::Printer& printer, int places, QSizeF size,
                 const std::function<void(TwipsCanvas& canvas, int k)>& draw) {
  // Twips scale, so that PaintPicture reads the corner and size from PrintPlace and size as twips.
  printer.SetScale(platform::PrintScale::kTwips);
  for (int k = 1; k <= places; ++k) {
    const QImage face = PaintPrintedFace(size, printer.TwipsPerPixelX(), [&](TwipsCanvas& canvas) { draw(canvas, k); });
    const QPointF at = PrintPlace(k);
    printer.PaintPicture(face, at.x(), at.y(), size.width(), size.height());
    if (k % kPlacesPerPage == 0) printer.NewPage();
  }
}

}  // namespace cardfaces
