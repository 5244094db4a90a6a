#pragma once

// The board as the player edits it: where each cell stands in twips, which cell a point falls in,
// the card picked from the remaining lists, placing and emptying cells, the undo list and the
// status text of a cell.

#include <string>
#include <vector>

#include "hestovar/model/board.h"

namespace hestovar {

// The board's geometry, in twips: square cells without gaps from the first cell's corner; the
// texts of a cell are anchored at TextX, TextY.
inline constexpr int kCellSize = 810;
inline constexpr int kBoardLeft = 30;
inline constexpr int kBoardTop = 30;
constexpr int CellX(int c) { return (c - 1) * kCellSize + kBoardLeft; }
constexpr int CellY(int r) { return (r - 1) * kCellSize + kBoardTop; }
constexpr int TextX(int c) { return CellX(c) + 250; }
constexpr int TextY(int r) { return CellY(r) + 150; }

struct CellPos {
  int r = 0;
  int c = 0;
  bool operator==(const CellPos&) const = default;
};

// The cell whose square holds the point, a cell's left and top edges belonging to the cell before
// it; {0, 0} outside every cell.
CellPos CellFromPoint(const Board& board, double x, double y);

// What the cell shows in the status line while the mouse is over it: " Cell 12, Card=5H",
// " Fixed=" for a given cell, " Options=" and the initial candidates for an empty one.
std::string CellStatusText(const Board& board, CellPos cell);

enum class PlaceOutcome {
  Ignored,
  Placed,
  // The card completed the grid.
  Done,
};

// One edit as the undo list keeps it: the cell and the value it held before.
struct UndoEntry {
  int r = 0;
  int c = 0;
  int value = kEmpty;
  bool operator==(const UndoEntry&) const = default;
};

class Editing {
 public:
  // The short name of the card picked in a remaining list; "" when none is.
  std::string SelectedCard;

  // Newest first.
  const std::vector<UndoEntry>& UndoList() const { return undo_; }

  // The left button on a cell: puts the selected card there when the cell is not a given card,
  // the cell (when empty) allowed the card's suit at the start, and the card is in play. Over a
  // card of the same suit the card is replaced (two undo entries); over another suit nothing
  // happens.
  PlaceOutcome PlaceSelected(Board& board, CellPos cell);
  // The right button: empties a cell holding a card or a suit mark, given or not. False when the
  // cell was empty already.
  bool ClearCell(Board& board, CellPos cell);
  // Takes back the newest edit; the cell it restored, or {0, 0} when there was none.
  CellPos UndoLast(Board& board);

  // A new puzzle on the board: older edits name cells of another grid.
  void Forget();

 private:
  void PushUndo(const Board& board, CellPos cell);

  std::vector<UndoEntry> undo_;
};

}  // namespace hestovar
