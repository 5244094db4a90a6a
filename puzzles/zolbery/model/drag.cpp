/*
 * Carries out the two-click move on the hit cells. A hover marks the block from the hovered cell
 * up as lifted. A press fixes the source pile and the block size and starts the band. A release on
 * another pile asks the board to move the block. Each handler returns a DragResult telling the
 * window whether to redraw and whether the move solved the puzzle; the only call here that changes
 * the board is MoveNumbers.
 */
#include "zolbery/model/drag.h"

namespace zolbery {

bool NumberDrag::Highlight(int pile, int level) const {
  return pile >= 0 && pile < kPileSlots && level >= 0 && level < kLevelSlots && highlight_[pile][level];
}

void NumberDrag::ClearHighlight() {
  for (auto& pile : highlight_) pile.fill(false);
}

void NumberDrag::Reset() {
  ClearHighlight();
  state_ = DragState::Idle;
  hoverIndex_ = 0;
  hoverCount_ = 0;
  dragFromPile_ = 0;
  dragCount_ = 0;
}

DragResult NumberDrag::DiscMouseMove(const PileBoard& board, int index, TwipsPoint at) {
  ClearHighlight();
  if (state_ == DragState::Dragging) {
    // The band follows; the board is not drawn again, so the lifted block stays lifted on screen.
    bandEnd_ = at;
    return {};
  }
  const int p = board.DiscPile(index);
  const int l = board.DiscLevel(index);
  // An index outside the current layout clears the lift but asks for no redraw.
  if (p == 0) return {};
  hoverCount_ = board.CountFromPos(p, l);
  // Only blocks of 2 or 3 numbers lift; hovering the top number (count 1) or a cell with four or
  // more above it leaves nothing lifted but still asks for a redraw.
  if (hoverCount_ >= kMinBlock && hoverCount_ <= kMaxBlock) {
    for (int i = 0; i < hoverCount_; ++i) highlight_[p][l + i] = true;
    hoverIndex_ = index;
  }
  return {.redraw = true};
}

DragResult NumberDrag::DiscMouseDown(const PileBoard& board, int index, TwipsPoint at) {
  const int p = board.DiscPile(index);
  const int l = board.DiscLevel(index);
  // A press on an empty cell leaves the state alone, so while Dragging it lets the release on that
  // cell carry out the move.
  if (p == 0 || board.Board(p, l) == 0) return {};
  state_ = DragState::Dragging;
  bandStart_ = at;
  bandEnd_ = at;
  dragFromPile_ = p;
  dragCount_ = board.CountFromPos(p, l);
  return {};
}

DragResult NumberDrag::DiscMouseUp(PileBoard& board, int index) {
  const int p = board.DiscPile(index);
  // The release of the press that started the drag lands on the source pile and is ignored, so the
  // drag stays on.
  if (p == 0 || p == dragFromPile_ || state_ != DragState::Dragging) return {};
  state_ = DragState::Idle;
  DragResult result;
  // A pressed block of one number or of four or more ends the drag with nothing moved.
  if (dragCount_ >= kMinBlock && dragCount_ <= kMaxBlock && board.MoveNumbers(dragFromPile_, p, dragCount_)) {
    result.moved = true;
    result.redraw = true;
    result.solved = board.CheckSolved();
  }
  return result;
}

DragResult NumberDrag::PictureMouseUp() {
  state_ = DragState::Idle;
  return {};
}

}  // namespace zolbery
