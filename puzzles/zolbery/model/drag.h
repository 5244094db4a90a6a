#pragma once

// The two-click move. The board's hit cells route the mouse as the platform does: while a button
// is held, the cell it went down on receives every move and the release, wherever the pointer is;
// with no button held, a move goes to the cell under the pointer; a click outside every cell goes
// to the board picture.
//
// Idle: hovering the second or third number from the top lifts that block. A press on a number
// starts the rubber band there (Dragging) and takes the size of the pressed block as the count to
// move; the release of that press reaches the same cell and changes nothing.
// Dragging: the band's end follows the pointer over the cells. A click on an empty cell of another
// pile moves the block onto that pile when it held 2 or 3 numbers, and ends the drag either way; a
// click on a number restarts the band from there; a click on the bare board ends the drag.

#include <array>

#include "zolbery/model/layout.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {

enum class DragState { Idle, Dragging };

// Which cells are drawn lifted, by pile and level.
using LiftMap = std::array<std::array<bool, kLevelSlots>, kPileSlots>;

// What one mouse event asks of the window.
struct DragResult {
  bool redraw = false;
  bool moved = false;
  // The move completed the pile: the window shows "All done!".
  bool solved = false;
};

class NumberDrag {
 public:
  DragState State() const { return state_; }
  bool BandVisible() const { return state_ == DragState::Dragging; }
  TwipsPoint BandStart() const { return bandStart_; }
  TwipsPoint BandEnd() const { return bandEnd_; }
  bool Highlight(int pile, int level) const;
  const LiftMap& Highlights() const { return highlight_; }

  int HoverIndex() const { return hoverIndex_; }
  int HoverCount() const { return hoverCount_; }
  int DragFromPile() const { return dragFromPile_; }

  DragResult DiscMouseMove(const PileBoard& board, int index, TwipsPoint at);
  DragResult DiscMouseDown(const PileBoard& board, int index, TwipsPoint at);
  DragResult DiscMouseUp(PileBoard& board, int index);
  // A click on the board outside every cell.
  DragResult PictureMouseUp();

  // Back to idle with nothing lifted (a new layout, a new puzzle, a replay).
  void Reset();
  void ClearHighlight();

 private:
  DragState state_ = DragState::Idle;
  LiftMap highlight_{};
  int hoverIndex_ = 0;
  int hoverCount_ = 0;
  int dragFromPile_ = 0;
  int dragCount_ = 0;
  TwipsPoint bandStart_;
  TwipsPoint bandEnd_;
};

}  // namespace zolbery
