/*
 * Turns mouse points into cells, places and clears cards, takes edits back, and builds a cell's
 * status text. Each edit first pushes the cell's old value on the undo list, then changes Grid and
 * recomputes the candidates with GetOptions(true), so the remaining lists follow every change. The
 * undo list is newest first: PushUndo inserts at the front and UndoLast takes the front. Every
 * successful edit also drops the picked card.
 */
#include "hestovar/model/editing.h"

namespace hestovar {

CellPos CellFromPoint(const Board& board, double x, double y) {
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      // Strict on the left and top, inclusive on the right and bottom: x = 840 is CellX(2) but
      // falls in column 1, since 30 < 840 <= 840.
      if (CellX(c) < x && x <= CellX(c) + kCellSize && CellY(r) < y && y <= CellY(r) + kCellSize) return {r, c};
    }
  }
  return {};
}

std::string CellStatusText(const Board& board, CellPos cell) {
  if (!board.Inside(cell.r, cell.c)) return "";
  const int i = CellIndex(cell.r, cell.c);
  std::string text = " Cell" + SignedText(board.CellNo(cell.r, cell.c)) + ",";
  if (board.Grid[i] == kEmpty) return text + " Options=" + board.InitialOptions(cell.r, cell.c);
  text += board.InitialGrid[i] != kEmpty ? " Fixed=" : " Card=";
  return text + std::string(NumSym(board.CellNumber(cell.r, cell.c))) + board.CellSuit(cell.r, cell.c);
}

void Editing::PushUndo(const Board& board, CellPos cell) {
  // Inserting at the front costs a shift of the list but keeps the newest entry first, where
  // UndoLast reads it.
  undo_.insert(undo_.begin(), {cell.r, cell.c, board.Grid[CellIndex(cell.r, cell.c)]});
}

PlaceOutcome Editing::PlaceSelected(Board& board, CellPos cell) {
  if (!board.Inside(cell.r, cell.c) || SelectedCard.empty()) return PlaceOutcome::Ignored;
  const int card = CardIndex(SelectedCard);
  if (card < 1) return PlaceOutcome::Ignored;
  const int i = CellIndex(cell.r, cell.c);
  const int suit = SuitOfCard(card);
  if (board.InitialGrid[i] > 0) return PlaceOutcome::Ignored;
  // The suit test uses the candidates at the start, so a cell opened later by clearing still
  // refuses suits it never allowed; a cell holding a card skips this test.
  if (board.Grid[i] == kEmpty && (board.InitialOptionMask[i] & SuitCards(suit)) == 0) return PlaceOutcome::Ignored;
  // A card the solution leaves out reads as number 0 and is never placed.
  if (board.IsUnused(card)) return PlaceOutcome::Ignored;
  // The old card is removed as its own undo step, so two UndoLast calls restore first the empty
  // cell, then the old card.
  if (board.Grid[i] > 0) {
    if (SuitOfCard(board.Grid[i]) != suit) return PlaceOutcome::Ignored;
    PushUndo(board, cell);
    board.Grid[i] = kEmpty;
    board.GetOptions(true);
  }
  PushUndo(board, cell);
  board.Grid[i] = card;
  board.GetOptions(true);
  SelectedCard.clear();
  // The check runs after the candidates are recomputed, on the grid that now holds the card.
  return board.CheckGrid().result == kCheckDone ? PlaceOutcome::Done : PlaceOutcome::Placed;
}

bool Editing::ClearCell(Board& board, CellPos cell) {
  if (!board.Inside(cell.r, cell.c) || board.Grid[CellIndex(cell.r, cell.c)] == kEmpty) return false;
  PushUndo(board, cell);
  board.Grid[CellIndex(cell.r, cell.c)] = kEmpty;
  SelectedCard.clear();
  board.GetOptions(true);
  return true;
}

CellPos Editing::UndoLast(Board& board) {
  if (undo_.empty()) return {};
  const UndoEntry entry = undo_.front();
  undo_.erase(undo_.begin());
  // The restored value can be a card, a suit mark or kEmpty, whichever the cell held before that
  // edit.
  board.Grid[CellIndex(entry.r, entry.c)] = entry.value;
  board.GetOptions(true);
  SelectedCard.clear();
  return {entry.r, entry.c};
}

void Editing::Forget() {
  undo_.clear();
  SelectedCard.clear();
}

}  // namespace hestovar
