#pragma once

// The puzzle creator: deals a random full 7 by 7 grid that keeps the placement rules, blanks a
// fixed pattern, accepts the grid only when the solver completes it, and then blanks further cells
// by level while the solver still completes it. Every draw reseeds the program's generator from
// its clock first.

#include <ctime>
#include <string>
#include <vector>

#include "hestovar/model/board.h"
#include "hestovar/model/solver.h"
#include "platform/core/random.h"

namespace hestovar {

inline constexpr int kLevelEasy = 0;
inline constexpr int kLevelHard = 1;
inline constexpr int kLevelVeryHard = 2;
inline constexpr int kLevelRandom = 3;
// Tries of one column before the attempt starts over with a full pool.
inline constexpr int kColumnTries = 50;
// The most cells a Hard puzzle loses beyond the pattern.
inline constexpr int kHardRemovals = 4;

// "Easy", "Hard", "VHard" for 0 .. 2.
std::string LevelName(int level);
// The creator's title: the level name, the date as 12-13-2026 and the time as 10:15:02.
std::string CreatorTitle(int level, const std::tm& when);

struct Creation {
  bool cancelled = false;
  // The level made: a Random request comes back as 0, 1 or 2.
  int level = kLevelEasy;
};

// Makes a 7 by 7 puzzle: the givens in Grid, the whole grid in Solution, the absent cards marked.
// Clears CancelFlag once at the start; the window sets it from letEventsRun to stop, which is seen
// at the next column try or after the next solve (the grid is then not a puzzle).
Creation CreatePuzzle(Board& board, platform::Random& random, int level, const LetEventsRun& letEventsRun = {});

// Takes a random card of the pool that none of the forbidden numbers and suits excludes (the k-th
// such card in card order); 0 when none fits.
int PickRandomCard(CardMask& pool, NumberMask forbiddenNumbers, SuitMask forbiddenSuits, platform::Random& random);

// Empties the cells of the fixed pattern (odd rows: columns 2 and 6; even rows: 3 and 5) and marks
// them in Mask.
void BlankPattern(Board& board);

struct Removal {
  int level = kLevelEasy;
  int removed = 0;
  bool cancelled = false;
};

// Empties further cells, one at a time in shuffled order, each only when the solver still
// completes the grid without it: none for Easy, at most four for Hard, as many as one pass allows
// for Very Hard; Random draws one of the three.
Removal RemoveCells(Board& board, platform::Random& random, int level, const LetEventsRun& letEventsRun = {});

// The filled cells (by cell number) in random order: each cell of the grid draws a key 1 .. 98,
// and cells come out by key, equal keys by the text of their cell number ("12" before "3").
std::vector<int> ShuffleCells(const Board& board, platform::Random& random);

}  // namespace hestovar
