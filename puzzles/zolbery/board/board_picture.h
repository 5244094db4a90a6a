#pragma once

#include <QWidget>

namespace zolbery {

class BoardController;

// The board picture (Picture1). It paints what its controller last drew and routes the mouse to
// the board's hit cells as the platform routes it to controls: the cell a button went down on
// receives every move and the release while the button is held; with no button held a move goes
// to the cell under the pointer; a click outside every cell goes to the picture itself.
class BoardPicture : public QWidget {
  Q_OBJECT

 public:
  BoardPicture(BoardController& controller, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  BoardController& controller_;
  // The hit cell under the button held down, 0 when it went down outside every cell.
  int pressedCell_ = 0;
};

}  // namespace zolbery
