#pragma once

// The free-cell rules, one predicate a pile role. The drops, the right-click move, the automatic
// moves and the blocked test all ask these, so a rule is written once.

#include "numberdeck/table.h"

namespace numberdeck::freecell {

// The card goes on the foundation: a 0 on an empty one, else the next value of the top card's suit.
bool FitsOnFoundation(const Table& table, int card, int foundation);
// The card goes on the label target (a column's top card, or its base marker, which counts as a
// 10 of no suit): one value below it, and of its suit unless the column is empty.
bool FitsOnColumn(const Table& table, int card, int target);
// The free cell takes a run of that many cards: only one card, and only when it is empty.
bool CellTakes(const Table& table, int cell, int runLength);

}  // namespace numberdeck::freecell
