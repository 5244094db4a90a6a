#pragma once

// Between the table and its saved positions: what a saved game takes from the table, and a checked
// saved game put on the table.

#include "numberdeck/freecell/saved_game.h"
#include "numberdeck/table.h"

namespace numberdeck {

// The piles of the table, each bottom first.
SavedPiles PilesOf(const Table& table);
// Left and Top of every card as the table holds them.
SavedCardPlaces PlacesOf(const Table& table);

// Puts the piles of a saved game on the table and lays every card out from its pile (StackLeft,
// StackTop), whatever places the file gave, so that a file written by another number-deck table
// loads correctly. False, with the table unchanged, when the piles are no position.
bool PlaceSavedPiles(Table& table, const SavedPiles& piles);

}  // namespace numberdeck
