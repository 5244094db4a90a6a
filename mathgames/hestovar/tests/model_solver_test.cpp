#include <gtest/gtest.h>

#include "hestovar/model/creator.h"
#include "hestovar/model/solver.h"
#include "model_fixture.h"

namespace hestovar {
namespace {

using testing::FixedRandom;
using testing::PlainSolve;
using testing::RowsOf;
using testing::SetRows;
using testing::Value;

// Puzzles of every level from a few seeds, with givens loaded as a puzzle file loads them.
std::vector<Board> CreatedPuzzles(int count, int level) {
  std::vector<Board> boards;
  auto random = FixedRandom(77);
  for (int i = 0; i < count; ++i) {
    Board board;
    CreatePuzzle(board, random, level);
    board.InitialGrid = board.Grid;
    boards.push_back(board);
  }
  return boards;
}

TEST(SolvePuzzle, CreatedPuzzlesSolveToTheirSolution) {
  for (Board board : CreatedPuzzles(6, kLevelVeryHard)) {
    EXPECT_EQ(SolvePuzzle(board), kSolved);
    EXPECT_EQ(board.Grid, board.Solution);
    EXPECT_FALSE(board.SolvingFlag);
  }
}

// The fast solver must place the same cards and leave the same candidates as the plain one on
// texts, on every kind of grid: created puzzles, puzzles thinned until propagation stalls, grids
// with suit marks, and grids with contradictions.
TEST(SolvePuzzle, PlacesWhatThePlainSolverPlaces) {
  auto random = FixedRandom(5);
  int stalled = 0;
  for (const Board& created : CreatedPuzzles(8, kLevelEasy)) {
    for (int variant = 0; variant < 12; ++variant) {
      Board board = created;
      for (int r = 1; r <= board.NRows; ++r) {
        for (int c = 1; c <= board.NCols; ++c) {
          const int i = CellIndex(r, c);
          const int roll = random.Below(10);
          if (roll < variant / 2)
            board.Grid[i] = kEmpty;
          else if (roll == 9 && variant % 3 == 1 && board.Grid[i] > 0)
            board.Grid[i] = -(SuitOfCard(board.Grid[i]) + 1);
          else if (roll == 9 && variant % 3 == 2 && board.Grid[i] == kEmpty)
            board.Grid[i] = 1 + random.Below(kDeckSize);
        }
      }
      Board plain = board;
      testing::OptionTexts lists;
      const int expected = PlainSolve(plain, &lists);
      const int result = SolvePuzzle(board);
      EXPECT_EQ(result, expected);
      ASSERT_EQ(RowsOf(board), RowsOf(plain));
      for (int r = 1; r <= board.NRows; ++r) {
        for (int c = 1; c <= board.NCols; ++c)
          EXPECT_EQ(board.Options(r, c), lists[static_cast<std::size_t>(CellIndex(r, c))]);
      }
      stalled += result == kNotSolved ? 1 : 0;
    }
  }
  EXPECT_GT(stalled, 10);
}

TEST(SolvePuzzle, NeedsTheSingleCellPass) {
  // Filling single candidates alone stalls on some created puzzles; the single-cell pass is what
  // finishes them.
  int needed = 0;
  for (Board puzzle : CreatedPuzzles(10, kLevelVeryHard)) {
    Board board = puzzle;
    board.GetOptions(false);
    for (bool placed = true; placed;) {
      placed = false;
      for (int r = 1; r <= board.NRows; ++r) {
        for (int c = 1; c <= board.NCols; ++c) {
          const CardMask m = board.OptionMask[CellIndex(r, c)];
          if (m == 0 || (m & (m - 1)) != 0) continue;
          board.Grid[CellIndex(r, c)] = std::countr_zero(m);
          placed = true;
        }
      }
      board.GetOptions(false);
    }
    if (board.CountBlanks() == 0) continue;
    ++needed;
    EXPECT_EQ(SolvePuzzle(puzzle), kSolved);
    EXPECT_EQ(puzzle.Grid, puzzle.Solution);
  }
  EXPECT_GT(needed, 0);
}

TEST(SolvePuzzle, ACardPlacedTwiceIsNotSolved) {
  // Both open cells have the five of spades as their only candidate; propagation fills both.
  Board board;
  SetRows(board, {".. .. 9H"});
  board.Solution[CellIndex(1, 1)] = board.Solution[CellIndex(1, 2)] = Value("5S");
  board.Solution[CellIndex(1, 3)] = Value("9H");
  board.MarkUnusedCards();
  EXPECT_EQ(SolvePuzzle(board), kNotSolved);
  EXPECT_EQ(RowsOf(board), "5S 5S 9H\n");
}

TEST(SolvePuzzle, LetsEventsRunOncePerSweep) {
  Board board = CreatedPuzzles(1, kLevelVeryHard)[0];
  int sweeps = 0;
  bool solvingSeen = true;
  SolvePuzzle(board, [&] {
    ++sweeps;
    solvingSeen = solvingSeen && board.SolvingFlag;
  });
  EXPECT_GT(sweeps, 1);
  EXPECT_TRUE(solvingSeen);
  EXPECT_FALSE(board.SolvingFlag);
}

TEST(BackupGrid, RoundTripAndRefusedText) {
  Board board;
  SetRows(board, {"1S ..", "?H KC"});
  const std::string backup = BackupGrid(board);
  EXPECT_EQ(backup, "1;0;-2;52;");
  SetRows(board, {".. ..", ".. .."});
  ASSERT_TRUE(RestoreGrid(board, backup));
  EXPECT_EQ(RowsOf(board), "1S ..\n?H KC\n");
  for (const std::string bad : {"1;0;-2;", "1;0;-2;52;7;", "1;x;-2;52;", "1;0;-9;52;", ""}) {
    EXPECT_FALSE(RestoreGrid(board, bad)) << bad;
  }
  EXPECT_EQ(RowsOf(board), "1S ..\n?H KC\n");
}

}  // namespace
}  // namespace hestovar
