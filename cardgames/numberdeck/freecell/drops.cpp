/*
 * Ends a mouse release on the free-cell table. A left release that ends a drag finds its drop
 * target and hands the cards to the column, free-cell or foundation rule. A right release with no
 * drag makes the right-click move, and any other release only asks for the automatic moves.
 */
#include <string>

#include "numberdeck/freecell/free_cell_table.h"

namespace numberdeck {

bool IsColumn(int pile) { return PileLayout::FreeCell().Is(pile, PileRole::kColumn); }
bool IsCell(int pile) { return PileLayout::FreeCell().Is(pile, PileRole::kCell); }
bool IsFoundation(int pile) { return PileLayout::FreeCell().Is(pile, PileRole::kFoundation); }

FreeCellTable::FreeCellTable() : Table(PileLayout::FreeCell()) {}

bool FreeCellTable::CanPickUpRun(int card) const {
  if (!IsCard(card)) return false;
  const int pile = CardStack[card];
  // Piles from kFirstFoundation on are foundations, so their cards are never picked up.
  if (pile < 0 || pile >= kFirstFoundation) return false;
  return IsRunFrom(pile, Stacks[pile].Find(TwoDigits(card)));
}

Outcome FreeCellTable::ReleaseCard(int index, int button) {
  if (button == 1 && Dragging == kDragging) return ReleaseDrag(index);
  if (button == 2 && Dragging == kNotDragging) return RightClickMove(index);
  Outcome out;
  out.runAutoMoves = true;
  return out;
}

Outcome FreeCellTable::ReleaseDrag(int card) {
  // Cleared before anything else, so every path, a refused drop included, leaves the drag ended.
  Dragging = kNotDragging;
  const DropTarget t = FindDropTarget(card);
  Outcome out;
  // No target: the drop is refused and no automatic moves are asked for.
  if (t.target == -1) return ErrorAndReturn();
  switch (t.kind) {
    case DropKind::Column:
      out = DropOnStack(card, t.target);
      break;
    case DropKind::Cell:
      // A card from a free cell dropped on a free cell just goes back.
      if (!IsColumn(CardStack[card])) return ReturnCards();
      out = DropOnCell(card, t.target);
      break;
    case DropKind::Foundation:
      out = DropOnSol(t.target, false);
      break;
  }
  out.runAutoMoves = true;
  return out;
}

}  // namespace numberdeck
