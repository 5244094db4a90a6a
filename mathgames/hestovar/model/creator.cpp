#include "hestovar/model/creator.h"


#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/wall_clock.h"

namespace hestovar {

namespace {

// A whole number from 1 to n: the generator reseeded from its clock, then the whole part of a
// fraction times n, plus one.
int Draw(platform::Random& random, int n) {
  random.Randomize();
  return std::min(random.Below(n) + 1, n);
}

enum class ColumnTry { Filled, Failed, Hopeless };

// One column filled bottom to top. A cell that finds no card fails the try (the cards already
// taken stay out of the pool); when that is the bottom cell, nothing was taken or drawn, so every
// further try of the column would repeat the same failure: the try is hopeless. The rules are
// applied from what the fill has placed so far: the columns to the left and the cells below, since
// everything above and to the right is still empty.
ColumnTry FillColumn(Board& board, CardMask& pool, int c, const std::array<NumberMask, kMaxSide + 1>& rowNumbers,
                     platform::Random& random) {
  for (int r = 1; r <= board.NRows; ++r) board.Grid[CellIndex(r, c)] = kEmpty;
  NumberMask columnNumbers = 0;
  for (int r = board.NRows; r >= 1; --r) {
    NumberMask numbers = rowNumbers[r] | columnNumbers;
    SuitMask suits = 0;
    for (const int v :
         {c > 1 ? board.Grid[CellIndex(r, c - 1)] : 0, r < board.NRows ? board.Grid[CellIndex(r + 1, c)] : 0}) {
      if (v <= 0) continue;
      numbers |= NumberAndNeighbours(NumberOfCard(v));
      suits |= static_cast<SuitMask>(1 << SuitOfCard(v));
    }
    const int card = PickRandomCard(pool, numbers, suits, random);
    if (card == 0) return r == board.NRows ? ColumnTry::Hopeless : ColumnTry::Failed;
    board.Grid[CellIndex(r, c)] = card;
    columnNumbers |= static_cast<NumberMask>(1 << NumberOfCard(card));
  }
  return ColumnTry::Filled;
}

enum class Fill { Done, Failed, Cancelled };

Fill FillGrid(Board& board, platform::Random& random, const LetEventsRun& letEventsRun) {
  CardMask pool = kAllCards;
  std::array<NumberMask, kMaxSide + 1> rowNumbers{};
  for (int c = 1; c <= board.NCols; ++c) {
    for (int tries = 1;; ++tries) {
      if (board.CancelFlag) return Fill::Cancelled;
      if (tries > kColumnTries) return Fill::Failed;
      if (letEventsRun) letEventsRun();
      const ColumnTry column = FillColumn(board, pool, c, rowNumbers, random);
      if (column == ColumnTry::Filled) break;
      // The remaining tries would change nothing and draw nothing; skipping them keeps every draw.
      if (column == ColumnTry::Hopeless) return Fill::Failed;
    }
    for (int r = 1; r <= board.NRows; ++r) {
      rowNumbers[r] |= static_cast<NumberMask>(1 << NumberOfCard(board.Grid[CellIndex(r, c)]));
    }
  }
  return Fill::Done;
}

}  // namespace

std::string LevelName(int level) {
  switch (level) {
    case kLevelEasy: return "Easy";
    case kLevelHard: return "Hard";
    case kLevelVeryHard: return "VHard";
    default: return "";
  }
}

std::string CreatorTitle(int level, const std::tm& when) {
  return LevelName(level) + " " + platform::DateTimeText(when);
}

Creation CreatePuzzle(Board& board, platform::Random& random, int level, const LetEventsRun& letEventsRun) {
  // Larger grids cannot be filled from one deck under the rules, so the creator always makes the
  // size it was made for.
  board.NRows = kGridSide;
  board.NCols = kGridSide;
  board.CancelFlag = false;
  for (;;) {
    board.ResetCardNames();
    board.ClearGrid();
    board.Solution.fill(kEmpty);
    const Fill fill = FillGrid(board, random, letEventsRun);
    if (fill == Fill::Cancelled) return {true, level};
    if (fill == Fill::Failed) continue;
    board.Solution = board.Grid;
    board.MarkUnusedCards();
    BlankPattern(board);
    const int solved = SolvePuzzle(board, letEventsRun);
    if (board.CancelFlag) return {true, level};
    if (solved == kSolved) break;
  }
  BlankPattern(board);
  const Removal removal = RemoveCells(board, random, level, letEventsRun);
  return {removal.cancelled, removal.level};
}

int PickRandomCard(CardMask& pool, NumberMask forbiddenNumbers, SuitMask forbiddenSuits, platform::Random& random) {
  const CardMask allowed = pool & ~CardsOfNumbers(forbiddenNumbers) & ~CardsOfSuits(forbiddenSuits);
  const int n = CountCards(allowed);
  if (n == 0) return 0;
  const int card = NthCard(allowed, Draw(random, n));
  pool &= ~CardBit(card);
  return card;
}

void BlankPattern(Board& board) {
  for (int r = 1; r <= board.NRows; ++r) {
    const std::array<int, 2> columns = r % 2 == 1 ? std::array<int, 2>{2, 6} : std::array<int, 2>{3, 5};
    for (const int c : columns) {
      if (c > board.NCols) continue;
      board.Grid[CellIndex(r, c)] = kEmpty;
      board.Mask[CellIndex(r, c)] = true;
    }
  }
}

Removal RemoveCells(Board& board, platform::Random& random, int level, const LetEventsRun& letEventsRun) {
  if (level == kLevelRandom) level = Draw(random, 3) - 1;
  Removal removal{level, 0, false};
  if (level == kLevelEasy) return removal;
  const int limit = level == kLevelHard ? kHardRemovals : board.Cells();
  for (const int cellNo : ShuffleCells(board, random)) {
    if (letEventsRun) letEventsRun();
    const int i = CellIndex(board.CellRow(cellNo), board.CellCol(cellNo));
    const auto grid = board.Grid;
    const auto options = board.OptionMask;
    board.Grid[i] = kEmpty;
    const int solved = SolvePuzzle(board, letEventsRun);
    board.Grid = grid;
    board.OptionMask = options;
    if (board.CancelFlag) {
      removal.cancelled = true;
      return removal;
    }
    if (solved != kSolved) continue;
    board.Grid[i] = kEmpty;
    if (++removal.removed >= limit) break;
  }
  return removal;
}

std::vector<int> ShuffleCells(const Board& board, platform::Random& random) {
  std::vector<std::pair<std::string, int>> order;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      const int key = Draw(random, 98);
      if (board.Grid[CellIndex(r, c)] <= 0) continue;
      const int cellNo = board.CellNo(r, c);
      char entry[32];
      std::snprintf(entry, sizeof entry, "%02d %d", key, cellNo);
      order.emplace_back(entry, cellNo);
    }
  }
  std::sort(order.begin(), order.end());
  std::vector<int> cells;
  cells.reserve(order.size());
  for (const auto& item : order) cells.push_back(item.second);
  return cells;
}

}  // namespace hestovar
