#include "zolbery/ui/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace zolbery {

namespace {

constexpr int kButtonPicture = 14;
const QColor kInk(40, 40, 40);

// A transparent square to draw a button picture on, antialiased, in the ink colour.
template <typename Draw>
QPixmap ButtonPicture(Draw draw) {
  QPixmap pixmap(kButtonPicture, kButtonPicture);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kInk);
  draw(p);
  return pixmap;
}

}  // namespace

// A play mark: the replay of the solution.
QPixmap SolvePicture() {
  return ButtonPicture([](QPainter& p) { p.drawPolygon(QPolygonF({{3.5, 2}, {12, 7}, {3.5, 12}})); });
}

// An arrow turning back: the puzzle from its start.
QPixmap ResetPicture() {
  return ButtonPicture([](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.5, 2.5, 9, 9), 100 * 16, 290 * 16);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{4.5, 0.5}, {8.5, 2.8}, {4.5, 5.5}}));
  });
}

// A star: a new puzzle.
QPixmap NewPicture() {
  return ButtonPicture([](QPainter& p) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
      const double radius = i % 2 == 0 ? 6.3 : 2.6;
      const double angle = -M_PI / 2 + i * M_PI / 5;
      const QPointF point(7 + radius * std::cos(angle), 7.3 + radius * std::sin(angle));
      if (i == 0) {
        star.moveTo(point);
      } else {
        star.lineTo(point);
      }
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(star);
  });
}

QPixmap ProgramIcon() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QColor bar(70, 90, 200);
  const int heights[] = {3, 1, 2};
  for (int pile = 0; pile < 3; ++pile) {
    const int left = 1 + pile * 10;
    p.fillRect(left, 28, 9, 3, bar);
    for (int level = 0; level < heights[pile]; ++level) {
      const QRect box(left, 20 - level * 8, 9, 7);
      p.fillRect(box, Qt::white);
      p.setPen(kInk);
      p.drawRect(box.adjusted(0, 0, -1, -1));
    }
  }
  return pixmap;
}

}  // namespace zolbery
