#pragma once

// The solver completes a grid by propagation alone, never guessing. Each sweep places every card
// that is forced, first where a cell has one candidate left, then where a card has one cell left;
// sweeps repeat until one places nothing.

#include <functional>
#include <optional>
#include <string>

#include "hestovar/model/board.h"

namespace hestovar {

// Called where long work lets the window's pending events run (once per solver sweep, at every
// column try of the creator and once per cell its removal examines). The window may set
// Board::CancelFlag from there.
using LetEventsRun = std::function<void()>;

inline constexpr int kSolved = 0;
inline constexpr int kNotSolved = 1;

// kSolved when no cell holds 0 afterwards and the placed cards keep every rule (a puzzle with a
// contradiction can make propagation place a card twice); kNotSolved otherwise. Raises SolvingFlag
// while it runs and leaves the candidates recomputed, the remaining-card lists untouched.
int SolvePuzzle(Board& board, const LetEventsRun& letEventsRun = {});

// The backup text of a grid: every cell's value in row-major order, each followed by ";".
std::string BackupGrid(const Board& board);
// Puts a backup text back into the grid. A text that does not hold one whole number for each cell
// changes nothing and gives false.
bool RestoreGrid(Board& board, const std::string& backup);

}  // namespace hestovar
