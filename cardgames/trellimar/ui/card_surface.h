#pragma once

#include <QPixmap>

#include "numberdeck/ui/card_label.h"

namespace trellimar {

// One surface of the Cardy array: a playing card showing its drawn face, or a blank place with a
// sunken border in its back colour. It stands at a place in twips of the table surface; a press
// grabs the mouse, so the moves and the release of a drag arrive at the surface pressed. The
// release reports where in the surface it happened, and a double click raises DblClick in place of
// a second press, so that it never starts a drag of its own.
class CardSurface : public numberdeck::CardLabel {
  Q_OBJECT

 public:
  CardSurface(int index, QWidget* parent);

  // A card face; a null pixmap makes the surface a blank place.
  void SetFace(const QPixmap& face);
  const QPixmap& Face() const { return face_; }

 signals:
  // Button: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 ctrl, 4 alt. X, Y: the point within the
  // surface in twips.
  void MouseUp(int Index, int Button, int Shift, int X, int Y);
  void DblClick(int Index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap face_;
};

}  // namespace trellimar
