/*
 * Draws the command buttons' pictures and the program icon with QPainter onto transparent square
 * pixmaps. CommandPicture measures every shape in tenths of the side, so one drawing serves any
 * button size. The helpers Card, TurnArrow and Letter draw the shapes that several pictures share,
 * each setting its own pen, brush and font first. Each call paints a new pixmap and keeps no state
 * between calls.
 */
#include "pemberlux/ui/button_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace pemberlux {

namespace {

const QColor kInk(28, 28, 28);

// Corner radius is 12% of the width. A value is drawn bold and white, at 60% of the card's height
// and never under 6 pixels: the icon's 24-high card gets 14.
void Card(QPainter& p, const QRectF& r, const QColor& back, const QString& value = {}) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(back);
  p.drawRoundedRect(r, r.width() * 0.12, r.width() * 0.12);
  // Without a value the pen is left as the outline pen; with one it is left white, so callers set
  // their own pen afterwards.
  if (value.isEmpty()) return;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(6, static_cast<int>(r.height() * 0.6)));
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(r, Qt::AlignCenter, value);
}

// A curved arrow round the middle, pointing anticlockwise (back) or clockwise.
void TurnArrow(QPainter& p, const QRectF& r, bool back) {
  p.setPen(QPen(kInk, r.width() * 0.1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF arc = r.adjusted(r.width() * 0.2, r.height() * 0.2, -r.width() * 0.2, -r.height() * 0.2);
  // Qt takes angles in sixteenths of a degree, with positive spans turning anticlockwise. The back
  // arc runs from 30° through 300°, and the other is its mirror image, from 150° turning
  // clockwise.
  p.drawArc(arc, back ? 30 * 16 : 150 * 16, back ? 270 * 16 : -270 * 16);
  // The head sits near the top of the side where the arc starts, right for back and left
  // otherwise, with the x offsets mirrored to match.
  const QPointF tip = back ? QPointF(arc.right() - arc.width() * 0.07, arc.top() + arc.height() * 0.25)
                           : QPointF(arc.left() + arc.width() * 0.07, arc.top() + arc.height() * 0.25);
  const double s = r.width() * 0.16;
  QPainterPath head;
  head.moveTo(tip + QPointF(back ? -s : s, -s * 0.2));
  head.lineTo(tip + QPointF(0, s));
  head.lineTo(tip + QPointF(back ? s : -s, -s * 0.4));
  head.closeSubpath();
  p.setBrush(kInk);
  p.drawPath(head);
}

void Letter(QPainter& p, const QRectF& r, const QString& text, const QColor& colour) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(static_cast<int>(r.height() * 0.7));
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

QPixmap CommandPicture(Command command, int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size, size);
  // With size 30, u is 3, so a rectangle at 1.5u spans from pixel 4.5.
  const double u = size / 10.0;
  switch (command) {
    case Command::LoadGame: {
      // An open folder.
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(230, 180, 60));
      p.drawRect(QRectF(u, 3 * u, 7 * u, 5 * u));
      QPolygonF flap;
      flap << QPointF(2.5 * u, 4.5 * u) << QPointF(9.2 * u, 4.5 * u) << QPointF(7.8 * u, 8 * u) << QPointF(u, 8 * u);
      p.setBrush(QColor(250, 210, 100));
      p.drawPolygon(flap);
      break;
    }
    case Command::SaveGame: {
      // A disk.
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(40, 70, 150));
      p.drawRect(QRectF(1.5 * u, 1.5 * u, 7 * u, 7 * u));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(3 * u, 1.5 * u, 4 * u, 2.5 * u));
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(QRectF(3 * u, 5.5 * u, 4 * u, 3 * u));
      break;
    }
    case Command::Scores: {
      // Three bars.
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(64, 160, 64));
      p.drawRect(QRectF(1.5 * u, 5 * u, 2 * u, 3.5 * u));
      p.drawRect(QRectF(4 * u, 2 * u, 2 * u, 6.5 * u));
      p.drawRect(QRectF(6.5 * u, 3.5 * u, 2 * u, 5 * u));
      break;
    }
    case Command::Options: {
      // Three sliders.
      p.setPen(QPen(kInk, u * 0.6, Qt::SolidLine, Qt::RoundCap));
      // The tracks lie at 2.5u, 5u and 7.5u; the knobs below use the same heights.
      for (int i = 0; i < 3; ++i) p.drawLine(QPointF(1.5 * u, (2.5 + 2.5 * i) * u), QPointF(8.5 * u, (2.5 + 2.5 * i) * u));
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(200, 60, 60));
      const double knobs[] = {3.5, 6.5, 4.5};
      for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(knobs[i] * u, (2.5 + 2.5 * i) * u), u, u);
      break;
    }
    case Command::NewGame:
      // A fresh card with a star.
      Card(p, QRectF(2 * u, 1.5 * u, 6 * u, 7 * u), QColor(0, 0, 128), QStringLiteral("0"));
      // No outline for the star disc, since Card left the pen white.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 200, 0));
      p.drawEllipse(QPointF(7.5 * u, 2.5 * u), 1.3 * u, 1.3 * u);
      break;
    case Command::Restore:
      // Restore is the Undo arrow drawn over a small card.
      Card(p, QRectF(2.5 * u, 2.5 * u, 5 * u, 5 * u), QColor(128, 0, 0));
      TurnArrow(p, r, true);
      break;
    case Command::About:
      Letter(p, r, QStringLiteral("i"), QColor(20, 60, 160));
      break;
    case Command::Help:
      Letter(p, r, QStringLiteral("?"), QColor(20, 120, 40));
      break;
    case Command::Exit: {
      // A door with an arrow leaving it.
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(150, 100, 60));
      p.drawRect(QRectF(1.5 * u, 1.5 * u, 4.5 * u, 7 * u));
      p.setPen(QPen(QColor(180, 9, 9), u * 0.9, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(4 * u, 5 * u), QPointF(8.5 * u, 5 * u));
      p.drawLine(QPointF(8.5 * u, 5 * u), QPointF(7 * u, 3.5 * u));
      p.drawLine(QPointF(8.5 * u, 5 * u), QPointF(7 * u, 6.5 * u));
      break;
    }
    case Command::Undo:
      TurnArrow(p, r, true);
      break;
  }
  return picture;
}

QPixmap ProgramIcon() {
  // The second card is drawn last, so it overlaps the first.
  QPixmap icon(32, 32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  Card(p, QRectF(1.5, 1.5, 19, 24), QColor(160, 160, 170));
  Card(p, QRectF(11.5, 6.5, 19, 24), QColor(0, 100, 0), QStringLiteral("7"));
  return icon;
}

}  // namespace pemberlux
