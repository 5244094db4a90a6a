#pragma once

#include <QWidget>

#include <functional>

#include "hestovar/model/board.h"
#include "hestovar/ui/board_painter.h"

namespace hestovar {

// The board picture box: paints the model's grid and reports mouse releases and moves in twips.
// The solution overlay stays until the next change of the picture.
class BoardPicture : public QWidget {
 public:
  // Button: 1 left, 2 right, 4 middle; x and y in twips.
  using MouseHandler = std::function<void(int button, double x, double y)>;

  BoardPicture(const Board& board, QWidget* parent = nullptr);

  void SetLook(const BoardLook& look);
  const BoardLook& Look() const { return look_; }
  // Draws the whole board again from the model, dropping the overlay.
  void DrawBoard();
  void ShowSolution();

  void OnMouseUp(MouseHandler handler) { mouse_up_ = std::move(handler); }
  void OnMouseMove(MouseHandler handler) { mouse_move_ = std::move(handler); }

  // The picture as the screen shows it.
  QImage Snapshot();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const Board& board_;
  BoardLook look_;
  bool solution_shown_ = false;
  MouseHandler mouse_up_;
  MouseHandler mouse_move_;
};

}  // namespace hestovar
