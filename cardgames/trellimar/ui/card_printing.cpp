#include "ui/card_printing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "cardfaces/trellimar_face.h"
#include "cardfaces/twips_canvas.h"

namespace trellimar {

namespace faces = cardfaces::trellimar;

QImage PrintedFace(const cardfaces::TrellimarCardSettings& s, int k, double printerTwips) {
  const QSizeF size = faces::PrintedCardSize(s.CardWidth, s.CardHeight);
  const double tx = std::max(printerTwips, 1440.0 / kPrintDpiLimit);
  QImage image(static_cast<int>(std::ceil(size.width() / tx)), static_cast<int>(std::ceil(size.height() / tx)),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  cardfaces::TwipsCanvas canvas(painter, QSizeF(tx, tx));
  const cardfaces::FrameLook frame = faces::PrintFrame(s, printerTwips);
  if (k >= kFirstJokerPlace) {
    faces::DrawJoker(canvas, s, k - kFirstJokerPlace + 1, size, frame);
  } else {
    const int index = k - 1;
    faces::DrawPrintedCard(canvas, s, faces::RankOfIndex(index), faces::kSuitLetters[faces::SuitIndexOfIndex(index)],
                           size, frame);
  }
  painter.end();
  return image;
}

QPointF PrintPlace(int k) {
  const int onPage = (k - 1) % kPlacesPerPage;
  const int row = onPage / 3 + 1;
  const int column = onPage % 3 + 1;
  return {3700.0 * column - 3300, 7000.0 * row - 6200};
}

void PrintPack(platform::Printer& printer, const cardfaces::TrellimarCardSettings& settings) {
  const QSizeF size = faces::PrintedCardSize(settings.CardWidth, settings.CardHeight);
  printer.SetScale(platform::PrintScale::kTwips);
  for (int k = 1; k <= kPrintPlaces; ++k) {
    const QPointF at = PrintPlace(k);
    printer.PaintPicture(PrintedFace(settings, k, printer.TwipsPerPixelX()), at.x(), at.y(), size.width(),
                         size.height());
    if (k % kPlacesPerPage == 0) printer.NewPage();
  }
}

}  // namespace trellimar
