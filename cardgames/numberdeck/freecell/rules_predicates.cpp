/*
 * Answers the three placement questions of free cell from the table's piles without moving
 * anything, so drops, the right-click move and the automatic moves share one rule for each pile
 * role.
 */
#include "numberdeck/freecell/rules.h"

namespace numberdeck::freecell {

bool FitsOnFoundation(const Table& table, int card, int foundation) {
  if (!IsCard(card)) return false;
  const int top = table.TopCardOf(foundation);
  if (top < 0) return table.CardValue(card) == 0;
  return table.CardSuit(card) == table.CardSuit(top) && table.CardValue(card) == table.CardValue(top) + 1;
}

bool FitsOnColumn(const Table& table, int card, int target) {
  if (!IsCard(card) || target < 0 || target >= kLabels) return false;
  const int column = table.CardStack[target];
  if (column < 0 || column >= kPiles) return false;
  // The suit is compared only when the column holds cards; on an empty column the target is its
  // base marker, which has no suit.
  if (table.Stacks[column].ListCount() > 0 && table.CardSuit(card) != table.CardSuit(target)) return false;
  return table.CardValue(target) == table.CardValue(card) + 1;
}

bool CellTakes(const Table& table, int cell, int runLength) {
  return runLength == 1 && table.Stacks[cell].ListCount() == 0;
}

}  // namespace numberdeck::freecell
