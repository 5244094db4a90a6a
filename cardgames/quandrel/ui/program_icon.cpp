/*
 * Paints a transparent 32 by 32 icon: a navy card showing 9, then a dark red card showing 0, drawn
 * later and offset so it overlaps the first.
 */
#include "quandrel/ui/program_icon.h"

#include <QFont>
#include <QPainter>

namespace quandrel {

namespace {

void DrawCard(QPainter& p, const QRectF& r, const QColor& back, const QString& value) {
  p.setPen(QPen(QColor(28, 28, 28), 1));
  p.setBrush(back);
  p.drawRoundedRect(r, 3, 3);
  QFont font(QStringLiteral("Arial"));
  // The label's pixel size is 60% of the card height: 24 x 0.6 = 14.4, truncated to 14.
  font.setPixelSize(static_cast<int>(r.height() * 0.6));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, value);
}

}  // namespace

QPixmap ProgramIcon() {
  QPixmap icon(32, 32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  DrawCard(p, QRectF(1.5, 1.5, 19, 24), QColor(0, 0, 128), QStringLiteral("9"));
  DrawCard(p, QRectF(11.5, 6.5, 19, 24), QColor(128, 0, 0), QStringLiteral("0"));
  return icon;
}

}  // namespace quandrel
