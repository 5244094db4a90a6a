/*
 * Shows the board as a widget that keeps only a reference to the model and draws it afresh in each
 * paintEvent. SetLook, DrawBoard and ShowSolution only change state and ask for a repaint. The
 * overlay is added only while solution_shown_ is set. Mouse positions are turned from pixels into
 * twips before they reach the handlers, which are skipped when they are unset.
 */
#include "hestovar/ui/board_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

namespace hestovar {

// board_ is a reference, so the Board must outlive this widget. SetLook(look_) puts the default
// face colour into the palette.
BoardPicture::BoardPicture(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
  setObjectName("Picture1");
  setMouseTracking(true);
  setAutoFillBackground(true);
  SetLook(look_);
}

void BoardPicture::SetLook(const BoardLook& look) {
  look_ = look;
  platform::SetColorRole(this, QPalette::Window, look_.face);
  DrawBoard();
}

void BoardPicture::DrawBoard() {
  // Any redraw request drops the solution overlay; only ShowSolution sets it again.
  solution_shown_ = false;
  update();
}

void BoardPicture::ShowSolution() {
  solution_shown_ = true;
  update();
}

void BoardPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  auto canvas = cardfaces::TwipsCanvas::OnDevice(painter);
  hestovar::DrawBoard(canvas, {}, look_, board_);
  if (solution_shown_) DrawSolutionOverlay(canvas, {}, look_, board_);
}

void BoardPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (!mouse_up_) return;
  // A release reports the one button that changed, while a move reports all buttons held.
  const int button = platform::MouseButtonBits(event->button());
  mouse_up_(button, platform::PixelsToTwips(event->position().x()), platform::PixelsToTwips(event->position().y()));
}

void BoardPicture::mouseMoveEvent(QMouseEvent* event) {
  if (!mouse_move_) return;
  mouse_move_(platform::MouseButtonBits(event->buttons()), platform::PixelsToTwips(event->position().x()),
              platform::PixelsToTwips(event->position().y()));
}

// grab() renders the widget as painted, overlay included.
QImage BoardPicture::Snapshot() { return grab().toImage(); }

}  // namespace hestovar
