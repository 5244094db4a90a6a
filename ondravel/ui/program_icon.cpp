#include "ondravel/ui/program_icon.h"

#include <QPainter>

namespace ondravel {

namespace {

constexpr int kIconSize = 32;

// A guest seen from above: shoulders and head, in the colours of the gender icons of the cards.
void DrawGuest(QPainter& p, QPointF at, bool lady) {
  p.setPen(Qt::NoPen);
  p.setBrush(lady ? QColor(150, 20, 90) : QColor(20, 40, 120));
  p.drawEllipse(at, 5, 5);
  p.setBrush(QColor(235, 190, 150));
  p.drawEllipse(at, 2.5, 2.5);
}

}  // namespace

QPixmap ProgramIcon() {
  QPixmap icon(kIconSize, kIconSize);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(16, 16);
  // Four seats round the table, ladies and gentlemen in turn.
  DrawGuest(p, {16, 5.5}, false);
  DrawGuest(p, {26.5, 16}, true);
  DrawGuest(p, {16, 26.5}, false);
  DrawGuest(p, {5.5, 16}, true);
  p.setPen(QPen(QColor(90, 55, 25), 1));
  p.setBrush(QColor(170, 110, 60));
  p.drawEllipse(centre, 8.5, 8.5);
  // The table's flag: three bands.
  const QRectF flag(11.5, 13, 9, 6);
  const QColor bands[] = {QColor(0, 85, 164), QColor(255, 255, 255), QColor(239, 65, 53)};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(bands[i]);
    p.drawRect(QRectF(flag.x() + i * flag.width() / 3, flag.y(), flag.width() / 3, flag.height()));
  }
  p.setPen(QPen(QColor(28, 28, 28), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(flag);
  return icon;
}

}  // namespace ondravel
