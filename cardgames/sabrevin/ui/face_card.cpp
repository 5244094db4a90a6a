/*
 * Shows a card's kept face pixmap in place of the label box, and reports left double clicks by
 * index.
 */
#include "sabrevin/ui/face_card.h"

#include <QMouseEvent>
#include <QPainter>

namespace sabrevin {

FaceCard::FaceCard(int index, QWidget* parent) : numberdeck::CardLabel(index, parent) {}

void FaceCard::SetFace(const QPixmap& face) {
  face_ = face;
  update();
}

void FaceCard::paintEvent(QPaintEvent* event) {
  // Without a face, the base label draws its own box.
  if (face_.isNull()) {
    numberdeck::CardLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawPixmap(rect(), face_);
}

void FaceCard::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the left button emits. The event is accepted for any button.
  if (event->button() == Qt::LeftButton) emit DblClick(Index());
  event->accept();
}

}  // namespace sabrevin
