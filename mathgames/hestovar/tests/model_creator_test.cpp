/*
 * Tests for puzzle creation. They check that each difficulty level produces a consistent, solvable
 * 7 by 7 puzzle, and that the fast creator matches the fixture's plain text-based creator draw for
 * draw. They also cover a pinned seeded output, how a random level resolves, and cancellation
 * through the hook at column tries, solves and removals. Smaller tests cover the helpers: card
 * picking from a pool mask, the fixed blank pattern, cell shuffling and the title text.
 */
#include <gtest/gtest.h>

#include <set>

#include "hestovar/model/creator.h"
#include "hestovar/model/puzzle_file.h"
#include "model_fixture.h"

namespace hestovar {
namespace {

using testing::FixedRandom;
using testing::PlainCreate;
using testing::RowsOf;

// Counts only the cells the blank pattern marked in Mask, not every empty cell, so removals made
// for harder levels are left out of the count.
int PatternBlanks(const Board& board) {
  int blanks = 0;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) blanks += board.Mask[CellIndex(r, c)] ? 1 : 0;
  }
  return blanks;
}

TEST(CreatePuzzle, EveryLevelMakesAPuzzleThatSolvesToItsSolution) {
  struct Case {
    int level;
    int minBlanks;
    int maxBlanks;
  };
  // Easy keeps just the 14 pattern blanks, Hard adds at most 4 removals, and Very Hard must add at
  // least 5. Each level gets its own seed, the level plus 11.
  for (const Case& c : {Case{kLevelEasy, 14, 14}, Case{kLevelHard, 14, 18}, Case{kLevelVeryHard, 19, 49}}) {
    auto random = FixedRandom(static_cast<std::uint64_t>(c.level) + 11);
    for (int i = 0; i < 4; ++i) {
      Board board;
      board.NRows = board.NCols = 9;
      const Creation made = CreatePuzzle(board, random, c.level);
      ASSERT_FALSE(made.cancelled);
      EXPECT_EQ(made.level, c.level);
      EXPECT_EQ(board.NRows, kGridSide);
      EXPECT_EQ(board.NCols, kGridSide);
      EXPECT_EQ(PatternBlanks(board), 14);
      EXPECT_GE(board.CountBlanks(), c.minBlanks);
      EXPECT_LE(board.CountBlanks(), c.maxBlanks);
      std::set<int> cards;
      for (int r = 1; r <= kGridSide; ++r) {
        for (int col = 1; col <= kGridSide; ++col) {
          const int i = CellIndex(r, col);
          cards.insert(board.Solution[i]);
          // Where Mask is set the cell must be empty; elsewhere the comparison holds trivially.
          EXPECT_TRUE(board.Grid[i] == (board.Mask[i] ? kEmpty : board.Grid[i]));
          EXPECT_TRUE(board.Grid[i] == kEmpty || board.Grid[i] == board.Solution[i]);
        }
      }
      // All 49 solution cards are distinct, and the deck leaves exactly three cards outside the
      // grid.
      EXPECT_EQ(cards.size(), 49u);
      EXPECT_EQ(std::popcount(board.UnusedCards()), 3);
      // The solution must be legal by the rules on its own, and the solver must reach it again
      // from the givens.
      Board solution = board;
      solution.Grid = solution.Solution;
      EXPECT_FALSE(solution.BreaksRule());
      EXPECT_EQ(SolvePuzzle(board), kSolved);
      EXPECT_EQ(board.Grid, board.Solution);
    }
  }
}

// Both creators are fed identically seeded streams, so they must consume random numbers in the
// same count and order to end on the same grid and solution.
TEST(CreatePuzzle, MakesWhatThePlainCreatorMakes) {
  for (const int level : {kLevelEasy, kLevelHard, kLevelVeryHard, kLevelRandom}) {
    auto fast = FixedRandom(300 + static_cast<std::uint64_t>(level));
    auto plain = FixedRandom(300 + static_cast<std::uint64_t>(level));
    for (int i = 0; i < 3; ++i) {
      Board made;
      Board expected;
      const Creation creation = CreatePuzzle(made, fast, level);
      const Creation reference = PlainCreate(expected, plain, level);
      EXPECT_EQ(creation.level, reference.level);
      ASSERT_EQ(RowsOf(made), RowsOf(expected));
      EXPECT_EQ(made.Solution, expected.Solution);
    }
  }
}

// Any change to how the creator draws or orders its random numbers changes this record.
TEST(CreatePuzzle, SeededCreationIsPinned) {
  auto random = FixedRandom(2026);
  Board board;
  const Creation made = CreatePuzzle(board, random, kLevelVeryHard);
  EXPECT_EQ(made.level, kLevelVeryHard);
  EXPECT_EQ(FormatPuzzleRecord(board, 1, "pinned"),
            "#1\r\npinned\r\n 7, 7, 23\r\n"
            "U@bkI@t|UPbkISt\r\n"
            "NE@@@`@|NEsLW`e\r\n"
            "@@h^D@[|dVh^Dm[\r\n"
            "@@@M@@F|QCnM_XF\r\n"
            "g@O@T@a|gpOrTja\r\n"
            "@K@\\@qR|BKi\\GqR\r\n"
            "]@ZAf@@|]lZAfHo\r\n");
}

// Twelve creations from one seed are enough for the random level to hit all three levels.
TEST(CreatePuzzle, RandomLevelResolvesToEachLevel) {
  auto random = FixedRandom(9);
  std::set<int> levels;
  for (int i = 0; i < 12; ++i) {
    Board board;
    levels.insert(CreatePuzzle(board, random, kLevelRandom).level);
  }
  EXPECT_EQ(levels, (std::set<int>{kLevelEasy, kLevelHard, kLevelVeryHard}));
}

// The first case cancels on the third hook call made outside a solve; the second cancels on the
// first call made during a solve.
TEST(CreatePuzzle, CancelIsSeenAtAColumnTryAndAfterASolve) {
  struct Case {
    const char* when;
    // Whether the hook asks for the cancel on this call.
    std::function<bool(const Board&, int)> now;
  };
  const std::vector<Case> cases = {
      {"third column try", [](const Board& b, int calls) { return !b.SolvingFlag && calls == 3; }},
      {"first solve", [](const Board& b, int) { return b.SolvingFlag; }},
  };
  for (const Case& c : cases) {
    auto random = FixedRandom(4);
    Board board;
    // The flag is already set before creation starts.
    board.CancelFlag = true;
    int calls = 0;
    const Creation made = CreatePuzzle(board, random, kLevelVeryHard, [&] {
      ++calls;
      if (c.now(board, calls)) board.CancelFlag = true;
    });
    EXPECT_TRUE(made.cancelled) << c.when;
    EXPECT_TRUE(board.CancelFlag) << c.when;
  }
}

// An Easy board has only its 14 pattern blanks, so every blank beyond 14 was made by RemoveCells.
// Cancelling on the third hook call allows at most two removals.
TEST(RemoveCells, CancelStopsTheRemoval) {
  auto random = FixedRandom(4);
  Board board;
  CreatePuzzle(board, random, kLevelEasy);
  int calls = 0;
  const Removal removal = RemoveCells(board, random, kLevelVeryHard, [&] {
    if (++calls == 3) board.CancelFlag = true;
  });
  EXPECT_TRUE(removal.cancelled);
  EXPECT_LE(removal.removed, 2);
  EXPECT_EQ(board.CountBlanks(), 14 + removal.removed);
}

TEST(PickRandomCard, TakesAnAllowedCardFromThePool) {
  auto random = FixedRandom(1);
  // The picked card's bit leaves the pool, as the next check shows.
  CardMask pool = CardBit(1) | CardBit(2) | CardBit(5);
  // Number 1 forbidden: only the deuce of spades (5) fits.
  EXPECT_EQ(PickRandomCard(pool, 1 << 1, 0, random), 5);
  EXPECT_EQ(pool, CardBit(1) | CardBit(2));
  // Spades and hearts forbidden: nothing fits and the pool stays.
  EXPECT_EQ(PickRandomCard(pool, 0, 0b0011, random), 0);
  EXPECT_EQ(pool, CardBit(1) | CardBit(2));
}

TEST(BlankPattern, FourteenCellsOfTheSevenBySevenGrid) {
  Board board;
  board.Grid.fill(1);
  BlankPattern(board);
  // Each cell prints as three characters, so 42 characters hold exactly the first two rows.
  EXPECT_EQ(RowsOf(board).substr(0, 42), "1S .. 1S 1S 1S .. 1S\n1S 1S .. 1S .. 1S 1S\n");
  EXPECT_EQ(board.CountBlanks(), 14);
}

TEST(ShuffleCells, EveryFilledCellOnce) {
  auto random = FixedRandom(3);
  Board board;
  board.Grid.fill(1);
  // Only cell (1,1) is empty, so the shuffled order, once sorted, must be cell indices 2 through
  // 49, each exactly once.
  board.Grid[CellIndex(1, 1)] = kEmpty;
  std::vector<int> order = ShuffleCells(board, random);
  std::sort(order.begin(), order.end());
  std::vector<int> expected;
  for (int n = 2; n <= 49; ++n) expected.push_back(n);
  EXPECT_EQ(order, expected);
}

TEST(CreatorTitle, LevelDateAndTime) {
  // The title is the level name followed by month-day-year and a zero-padded 24-hour time.
  EXPECT_EQ(CreatorTitle(kLevelHard, platform::testing::TimeOf(2026, 12, 13, 10, 15, 2)), "Hard 12-13-2026 10:15:02");
  EXPECT_EQ(LevelName(kLevelVeryHard), "VHard");
}

}  // namespace
}  // namespace hestovar
