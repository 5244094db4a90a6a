/*
 * Tests PuzzleCreator, which scrambles a solved board by a random walk. List1 holds the walk as
 * alternating positions and moves, List2 a solution and StartPosition the puzzle's start. List2
 * replays, each move reversed, from the start to the solved pile. The tests replay these on fresh
 * boards, check the walk's rules and the loop trimming, pin one puzzle to a seed, and check the
 * give-up limit and the event hook. Seeded fixes the clock, so each result depends on the seed
 * alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/random.h"
#include "zolbery/model/creator.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {
namespace {

// A fixed clock: the draws come from the seed alone.
platform::Random Seeded(std::uint64_t seed) {
  return platform::Random(seed, [] { return 43200.0; });
}

// The moves of the walk in List1.
std::vector<PileMove> WalkMoves(const PuzzleCreator& c) {
  std::vector<PileMove> moves;
  // List1 starts with a position at index 0 and alternates with move strings, so the moves sit at
  // the odd indexes.
  for (int i = 1; i < c.List1.ListCount(); i += 2) moves.push_back(*ReadMove(c.List1.List(i)));
  return moves;
}

TEST(PuzzleCreator, SeededPuzzlesReplayTheirSolutionToTheSolvedPile) {
  for (int piles = kMinPiles; piles <= kMaxPiles; ++piles) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      auto random = Seeded(seed * 100 + static_cast<std::uint64_t>(piles));
      PileBoard board(piles);
      PuzzleCreator creator(board, random);
      ASSERT_TRUE(creator.NewPuzzle());
      EXPECT_EQ(board.BoardToString(), creator.StartPosition);
      // The solution is no longer than a full walk of 2 × MaxNumber moves.
      EXPECT_LE(creator.List2.ListCount(), 2 * board.MaxNumber());

      PileBoard replay(piles);
      ASSERT_TRUE(replay.StringToBoard(creator.StartPosition));
      std::set<PositionString> seen{replay.BoardToString()};
      for (const auto& moveString : creator.List2.Items()) {
        const auto step = ReadMove(moveString);
        ASSERT_TRUE(step);
        // Each recorded move is applied backwards, from its to pile onto its from pile. No
        // position may come twice, so the solution holds no loop.
        ASSERT_TRUE(replay.MoveNumbers(step->to, step->from, step->count)) << moveString;
        EXPECT_TRUE(seen.insert(replay.BoardToString()).second) << "a position came twice";
      }
      EXPECT_TRUE(replay.CheckSolved()) << piles << " piles, seed " << seed;

      // The quality filter: no number right on the one above it (never three in a row with 6);
      // it looks at the levels below the top two.
      for (int p = 1; p <= piles; ++p) {
        for (int l = 1; l + 2 <= board.MaxNumber(); ++l) {
          const int a = board.Board(p, l), b = board.Board(p, l + 1), c = board.Board(p, l + 2);
          // Below the maximum pile count any single pair is barred; at the maximum only runs of
          // three are.
          if (piles < kMaxPiles) {
            EXPECT_FALSE(b > 0 && a - b == 1);
          }
          EXPECT_FALSE(c > 0 && a - b == 1 && b - c == 1);
        }
      }
    }
  }
}

TEST(PuzzleCreator, WalkAlternatesBlocksAndNeverUndoesItself) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    auto random = Seeded(seed);
    PileBoard board(4);
    PuzzleCreator creator(board, random);
    int solvedPile = 0;
    // Resets and walks again until ScrambleWalk returns 0, noting the pile the reset filled, since
    // the walk must start from it.
    do {
      board.ResetBoard(random);
      solvedPile = 1;
      while (board.PileHeight(solvedPile) == 0) ++solvedPile;
    } while (creator.ScrambleWalk(PuzzleCreator::kWalkSteps) != 0);
    const auto moves = WalkMoves(creator);
    // With 4 piles MaxNumber is 12, so a full walk holds 24 moves.
    ASSERT_EQ(static_cast<int>(moves.size()), 2 * board.MaxNumber());
    EXPECT_EQ(moves[0].from, solvedPile);
    PileBoard replay(4);
    replay.StringToBoard(creator.List1.List(0));
    int lastTargetHeight = -1;
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const PileMove& m = moves[i];
      if (i > 0) {
        const PileMove& prev = moves[i - 1];
        // A legal move carries 2 or 3, so a count unlike the last one means the counts take turns.
        EXPECT_NE(m.count, prev.count);
        EXPECT_FALSE(m.from == prev.from && m.to == prev.to);
        EXPECT_FALSE(m.from == prev.to && m.to == prev.from);
        // lastTargetHeight is the target's height before the previous move; 0 means that move
        // started a new pile.
        EXPECT_FALSE(m.from == prev.to && lastTargetHeight == 0) << "took from the pile just started";
      }
      lastTargetHeight = replay.PileHeight(m.to);
      ASSERT_TRUE(replay.MoveNumbers(m.from, m.to, m.count));
      // The position after move i sits at index 2i + 2, right after its move string at 2i + 1.
      EXPECT_EQ(replay.BoardToString(), creator.List1.List(static_cast<int>(2 * i + 2)));
    }
  }
}

TEST(PuzzleCreator, TrimPathCutsTheLoopOfAWalk) {
  PileBoard board(3);
  platform::Random random = Seeded(1);
  PuzzleCreator creator(board, random);
  // A walk that leaves a position and comes back to it, then goes on.
  const PositionString a = " 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,";
  creator.List1.AddItem(a);
  creator.List1.AddItem(" 1, 2, 2, 8, 0");
  creator.List1.AddItem("B");
  creator.List1.AddItem(" 2, 1, 3, 2, 6");
  creator.List1.AddItem("C");
  creator.List1.AddItem(" 1, 2, 2, 7, 2");
  creator.List1.AddItem("B");
  creator.List1.AddItem(" 2, 3, 3, 4, 0");
  creator.List1.AddItem("D");
  // B comes back two moves after it is first reached. Trimming drops everything after the first B
  // up to and including the second, keeping the move that first reached B and the move that left
  // it last.
  creator.TrimPath();
  EXPECT_EQ(creator.List1.Items(), (std::vector<std::string>{a, " 1, 2, 2, 8, 0", "B", " 2, 3, 3, 4, 0", "D"}));
}

TEST(PuzzleCreator, DrawsOnFromTheGeneratorWithAFixedClock) {
  auto random = Seeded(5);
  PileBoard board(3);
  PuzzleCreator creator(board, random);
  ASSERT_TRUE(creator.NewPuzzle());
  const PositionString first = creator.StartPosition;
  ASSERT_TRUE(creator.NewPuzzle());
  // A second puzzle draws on from the same generator, so it differs even though the clock has not
  // moved.
  EXPECT_NE(creator.StartPosition, first) << "reseeding from an unchanged clock repeated the puzzle";

  // A pinned puzzle, so that a change to the creator's draws shows.
  auto pinned = Seeded(1);
  PileBoard pinnedBoard(3);
  PuzzleCreator pinnedCreator(pinnedBoard, pinned);
  ASSERT_TRUE(pinnedCreator.NewPuzzle());
  EXPECT_EQ(pinnedCreator.StartPosition, " 3, 1, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 7, 2, 6, 0, 0, 0, 0,");
}

TEST(PuzzleCreator, GivesUpAfterItsWalksAndKeepsThePuzzle) {
  auto random = Seeded(3);
  PileBoard board(3);
  PuzzleCreator creator(board, random);
  ASSERT_TRUE(creator.NewPuzzle());
  const PileBoard before = board;
  const auto solution = creator.List2;
  const auto walk = creator.List1;
  const PositionString start = creator.StartPosition;
  // Walks of 3 piles nearly always fail the quality filter; one walk is not enough for this seed.
  creator.MaxWalks = 1;
  // With one walk allowed the creator gives up and reports failure. The board, both lists and the
  // start position of the previous puzzle stay as they were.
  EXPECT_FALSE(creator.NewPuzzle());
  EXPECT_EQ(creator.Walks, 1);
  EXPECT_EQ(board, before);
  EXPECT_EQ(creator.List2, solution);
  EXPECT_EQ(creator.List1, walk);
  EXPECT_EQ(creator.StartPosition, start);
}

TEST(PuzzleCreator, LetsEventsRunBeforeEveryWalkAndCandidate) {
  auto random = Seeded(9);
  PileBoard board(3);
  PuzzleCreator creator(board, random);
  int calls = 0;
  creator.PendingEvents = [&] { ++calls; };
  ASSERT_TRUE(creator.NewPuzzle());
  // The hook must run more than 16 times per walk taken.
  EXPECT_GT(calls, creator.Walks * 16);
}

}  // namespace
}  // namespace zolbery
