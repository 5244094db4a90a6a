/*
 * Displays one table place: it draws either the stored face pixmap or, with no face, a blank
 * filled with the back colour. Releases and left double clicks are turned into the MouseUp and
 * DblClick signals, carrying the surface's index.
 */
#include "trellimar/ui/card_surface.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace trellimar {

CardSurface::CardSurface(int index, QWidget* parent) : numberdeck::CardLabel(index, parent) {}

void CardSurface::SetFace(const QPixmap& face) {
  face_ = face;
  update();
}

void CardSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A null face marks a blank, which is drawn below as a sunken border.
  if (!face_.isNull()) {
    painter.drawPixmap(0, 0, face_);
    return;
  }
  const QRect r = rect();
  painter.fillRect(r, platform::ToQColor(BackColor()));
  // The sunken single border of a blank: dark along the top and left, light along the bottom and
  // right.
  painter.setPen(QColor(96, 96, 96));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

void CardSurface::mouseReleaseEvent(QMouseEvent* event) {
  // The event position is in pixels, so it is scaled to twips and each axis is rounded with
  // RoundEven before being sent out as whole numbers.
  const QPointF at = event->position() * platform::kTwipsPerPixel;
  emit MouseUp(Index(), platform::MouseButtonBits(event->button()), platform::ShiftBits(event->modifiers()),
               static_cast<int>(platform::RoundEven(at.x())), static_cast<int>(platform::RoundEven(at.y())));
}

void CardSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler is not called, so under Qt's default the second press of a double click never
  // reaches the press handler. Double clicks of other buttons are dropped.
  if (event->button() == Qt::LeftButton) emit DblClick(Index());
}

}  // namespace trellimar
