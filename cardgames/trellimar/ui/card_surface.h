#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include "platform/core/color.h"

namespace trellimar {

// One surface of the Cardy array: a playing card showing its drawn face, or a blank place with a
// sunken border in its back colour. Its place is kept in twips of the table surface. A press grabs
// the mouse, so a drag's moves and release arrive at the card that was pressed; a double click
// raises DblClick in place of a second press, so that it never starts a drag of its own.
class CardSurface : public QWidget {
  Q_OBJECT

 public:
  CardSurface(int index, QWidget* parent);

  int Index() const { return index_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  void Move(int left, int top);
  void SetSize(int width, int height);

  // A card face; a null pixmap makes the surface a blank place.
  void SetFace(const QPixmap& face);
  const QPixmap& Face() const { return face_; }
  platform::Color BackColor() const { return back_color_; }
  void SetBackColor(platform::Color colour);

 signals:
  // Button: 1 left, 2 right, 4 middle. Shift: 1 shift, 2 ctrl, 4 alt. global: the cursor on the
  // screen in pixels; x, y: the point within the surface in twips.
  void MouseDown(int Index, int Button, int Shift, QPoint global);
  void MouseMove(int Index, int Button, int Shift, QPoint global);
  void MouseUp(int Index, int Button, int Shift, int X, int Y);
  void DblClick(int Index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Place();

  int index_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  QPixmap face_;
  platform::Color back_color_ = platform::RGB(0, 128, 0);
};

}  // namespace trellimar
