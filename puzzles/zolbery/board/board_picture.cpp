/*
 * Bridges the widget and BoardController. Painting asks the controller for its current Scene.
 * Mouse positions are converted from pixels to twips before the layout's CellAt finds the hit
 * cell. The only state kept here is the cell a press landed on, which decides where moves and the
 * release go.
 */
#include "zolbery/board/board_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/core/units.h"
#include "zolbery/board/board_controller.h"
#include "zolbery/board/board_painter.h"

namespace zolbery {

namespace {

// Each axis is converted on its own and rounded with RoundEven to a whole twip.
TwipsPoint ToTwips(const QPointF& pixels) {
  return {static_cast<int>(platform::RoundEven(platform::PixelsToTwips(pixels.x()))),
          static_cast<int>(platform::RoundEven(platform::PixelsToTwips(pixels.y())))};
}

}  // namespace

BoardPicture::BoardPicture(BoardController& controller, QWidget* parent) : QWidget(parent), controller_(controller) {
  setObjectName("Picture1");
  // Mouse tracking delivers moves with no button held, which the hover routing needs. The opaque
  // attribute holds because PaintBoardPicture fills the whole window.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBoardPicture(painter, controller_.Scene());
}

void BoardPicture::mousePressEvent(QMouseEvent* event) {
  const TwipsPoint at = ToTwips(event->position());
  // CellAt gives 0 outside every cell. pressedCell_ is stored even then, so that press's release
  // goes to PictureMouseUp.
  pressedCell_ = controller_.Layout().CellAt(at);
  if (pressedCell_ != 0) controller_.DiscMouseDown(pressedCell_, at);
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event) {
  const TwipsPoint at = ToTwips(event->position());
  // While any button is held, only the pressed cell hears moves, and nothing does when the press
  // began off the cells.
  if (event->buttons() != Qt::NoButton) {
    if (pressedCell_ != 0) controller_.DiscMouseMove(pressedCell_, at);
    return;
  }
  const int cell = controller_.Layout().CellAt(at);
  if (cell != 0) controller_.DiscMouseMove(cell, at);
}

void BoardPicture::mouseReleaseEvent(QMouseEvent*) {
  // The cell is read, then cleared, so each press routes exactly one release, and a later release
  // without a press goes to the picture.
  const int cell = pressedCell_;
  pressedCell_ = 0;
  if (cell != 0) {
    controller_.DiscMouseUp(cell);
  } else {
    controller_.PictureMouseUp();
  }
}

}  // namespace zolbery
