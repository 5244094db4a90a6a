/*
 * Tests PileBoard, the model of piles of numbered discs. It covers the text forms for positions
 * and moves, the rules for moving blocks, pile heights and block sizes, the solved check, the cell
 * index maps as the pile count changes, and the reset. Boards are built through Make from
 * bottom-first lists. Most checks compare BoardToString output, so that function's format
 * underlies most tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {
namespace {

// A board from its piles, each listed bottom first.
PileBoard Make(int piles, const std::vector<std::vector<int>>& numbers) {
  PileBoard b(piles);
  for (std::size_t p = 0; p < numbers.size(); ++p) {
    for (std::size_t l = 0; l < numbers[p].size(); ++l) {
      // Piles and levels are counted from 1, so entry [0][0] fills pile 1, level 1.
      b.SetBoard(static_cast<int>(p) + 1, static_cast<int>(l) + 1, numbers[p][l]);
    }
  }
  return b;
}

TEST(PileBoardTexts, PositionStringAndMoveStringRoundTrip) {
  // Str puts a space where a plus sign would be, so every number keeps a sign place.
  EXPECT_EQ(Str(7), " 7");
  EXPECT_EQ(Str(-7), "-7");
  EXPECT_EQ(MoveString(1, 2, 3, 8, 0), " 1, 2, 3, 8, 0");
  // ReadMove keeps the first three fields as from, to and count; the two trailing fields of a move
  // string are not part of PileMove.
  EXPECT_EQ(ReadMove(" 1, 2, 3, 8, 0"), (PileMove{1, 2, 3}));
  EXPECT_FALSE(ReadMove(" 1, x, 3, 8, 0"));
  // Each field by the number at its front, to the nearest whole number.
  EXPECT_EQ(ReadMove("1x,  2 , 2.5"), (PileMove{1, 2, 2}));
  // Fewer than three fields is refused.
  EXPECT_FALSE(ReadMove(" 1, 2"));

  const PileBoard three = Make(3, {{8, 3}, {}, {1}});
  // Every cell is written pile by pile, bottom first, each with a trailing comma: 3 piles of 8
  // levels give 24 fields, and pile 3's lone 1 is the 17th.
  EXPECT_EQ(three.BoardToString(), " 8, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,");

  for (int piles = kMinPiles; piles <= kMaxPiles; ++piles) {
    // The clock answers 0.0 and the seed is the pile count, so each size gets its own fixed board.
    platform::Random random(static_cast<std::uint64_t>(piles), [] { return 0.0; });
    PileBoard b(piles);
    b.ResetBoard(random);
    int q = 1;
    while (b.PileHeight(q) == 0) ++q;
    // After a reset one pile holds every number, so moving its top three to the next pile is
    // legal; q % piles + 1 wraps the last pile round to pile 1.
    ASSERT_TRUE(b.MoveNumbers(q, q % piles + 1, 3));
    const PositionString position = b.BoardToString();
    PileBoard copy(piles);
    ASSERT_TRUE(copy.StringToBoard(position));
    EXPECT_EQ(copy.BoardToString(), position);
    // One comma per cell.
    EXPECT_EQ(std::count(position.begin(), position.end(), ','), b.CellCount());
  }
}

TEST(PileBoardTexts, BadPositionStringChangesNothing) {
  PileBoard b = Make(3, {{8, 7, 6, 5, 4, 3, 2, 1}});
  const PileBoard before = b;
  const PositionString good = b.BoardToString();
  // The bad strings are: empty, the last two fields cut off, a first number above the maximum 8, a
  // letter, and a negative number. Each must leave the board as it was, not partly filled.
  for (const std::string& bad : {std::string(), good.substr(0, good.size() - 6), " 9," + good.substr(3),
                                 " x," + good.substr(3), "-1," + good.substr(3)}) {
    EXPECT_FALSE(b.StringToBoard(bad)) << bad;
    EXPECT_EQ(b, before);
  }
}

TEST(PileBoardMoves, MoveTable) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> piles;
    int from, to, count;
    bool moved;
    std::vector<std::vector<int>> after;
  };
  // The rules the table shows: only blocks of 2 or 3 move, the source must hold that many, the
  // piles must differ and be in range, and the block may reach the top level but not go past it.
  // The block keeps its order on the target.
  const std::vector<Case> cases = {
      {"two onto a pile", {{8, 7, 6}, {5, 4}, {3, 2, 1}}, 3, 2, 2, true, {{8, 7, 6}, {5, 4, 2, 1}, {3}}},
      {"three onto an empty pile", {{8, 7, 6}, {5, 4, 3, 2, 1}, {}}, 2, 3, 3, true, {{8, 7, 6}, {5, 4}, {3, 2, 1}}},
      {"three empty a pile of three", {{8, 7, 6}, {5, 4}, {3, 2, 1}}, 1, 2, 3, true, {{}, {5, 4, 8, 7, 6}, {3, 2, 1}}},
      {"two empty a pile of two", {{8, 7, 6}, {5, 4}, {3, 2, 1}}, 2, 1, 2, true, {{8, 7, 6, 5, 4}, {}, {3, 2, 1}}},
      {"more than the source holds", {{8, 7, 6, 5, 4, 3}, {2, 1}, {}}, 2, 3, 3, false, {}},
      {"one number", {{8, 7, 6}, {5, 4}, {3, 2, 1}}, 1, 2, 1, false, {}},
      {"four numbers", {{8, 7, 6, 5}, {4}, {3, 2, 1}}, 1, 2, 4, false, {}},
      {"same pile", {{8, 7, 6}, {5, 4}, {3, 2, 1}}, 1, 1, 2, false, {}},
      {"pile out of range", {{8, 7, 6}, {5, 4}, {3, 2, 1}}, 1, 4, 2, false, {}},
      {"up to the top level", {{8, 7, 6, 5, 4, 3}, {2, 1}, {}}, 2, 1, 2, true, {{8, 7, 6, 5, 4, 3, 2, 1}, {}, {}}},
  };
  for (const Case& c : cases) {
    PileBoard b = Make(3, c.piles);
    const PileBoard before = b;
    EXPECT_EQ(b.MoveNumbers(c.from, c.to, c.count), c.moved) << c.what;
    // A refused move must leave the board untouched, so its expected board is the one from before.
    const PileBoard expected = c.moved ? Make(3, c.after) : before;
    EXPECT_EQ(b.BoardToString(), expected.BoardToString()) << c.what;
  }
}

TEST(PileBoardMoves, HeightsAndBlockSizes) {
  const PileBoard b = Make(3, {{8, 7, 6, 5, 4, 3, 2, 1}, {}, {}});
  EXPECT_EQ(b.PileHeight(1), 8);
  EXPECT_EQ(b.PileHeight(2), 0);
  // CountFromPos gives the numbers from a level up to the top, height − level + 1: level 7 of a
  // pile of 8 gives 2. An empty pile or a level above the top gives 0.
  EXPECT_EQ(b.CountFromPos(1, 8), 1);
  EXPECT_EQ(b.CountFromPos(1, 7), 2);
  EXPECT_EQ(b.CountFromPos(1, 1), 8);
  EXPECT_EQ(b.CountFromPos(2, 1), 0);
  EXPECT_EQ(b.CountFromPos(1, 9), 0);
}

TEST(PileBoardSolved, OnlyOnePileInOrderIsSolved) {
  // Solved means 8 at the bottom up to 1 on top, all on one pile, whichever pile that is; an empty
  // board is not solved.
  EXPECT_TRUE(Make(3, {{}, {8, 7, 6, 5, 4, 3, 2, 1}, {}}).CheckSolved());
  EXPECT_FALSE(Make(3, {{}, {8, 7, 6, 5, 3, 4, 2, 1}, {}}).CheckSolved());
  EXPECT_FALSE(Make(3, {{8, 7, 6, 5, 4, 3}, {2, 1}, {}}).CheckSolved());
  EXPECT_FALSE(Make(3, {{2, 1}, {8, 7, 6, 5, 4, 3}, {}}).CheckSolved());
  EXPECT_FALSE(PileBoard(3).CheckSolved());
  EXPECT_EQ(std::string(kAllDoneText), "All done!");
}

TEST(PileBoardLayout, CellMapsFollowThePileCount) {
  PileBoard b(6);
  // With 6 piles of 20 levels, DiscIndex(p, l) = (p − 1) × 20 + l, so pile 6, level 20 is 120;
  // DiscPile and DiscLevel invert it for every cell.
  EXPECT_EQ(b.CellCount(), 120);
  EXPECT_EQ(b.DiscIndex(6, 20), 120);
  b.SetBoard(6, 1, 20);
  for (int k = 1; k <= b.CellCount(); ++k) EXPECT_EQ(b.DiscIndex(b.DiscPile(k), b.DiscLevel(k)), k);

  // Shrinking to 3 piles leaves cells 25 and up outside the layout. Growing back brings them back
  // empty. 7 piles is refused and the count is kept.
  ASSERT_TRUE(b.SetPileCount(3));
  EXPECT_EQ(b.MaxNumber(), 8);
  EXPECT_EQ(b.DiscPile(25), 0) << "a cell of the larger layout takes no part";
  EXPECT_EQ(b.Board(6, 1), 0);
  ASSERT_TRUE(b.SetPileCount(6));
  EXPECT_EQ(b.Board(6, 1), 0) << "the cells that were gone come back empty";
  EXPECT_FALSE(b.SetPileCount(7));
  EXPECT_EQ(b.PileCount(), 6);
}

TEST(PileBoardReset, LaysTheSolvedPileOnOnePile) {
  platform::Random random(7, [] { return 1.0; });
  PileBoard b(5);
  // Leftover values, so that the reset's clearing of the last move shows.
  b.LastFrom = 2;
  b.LastCount = 3;
  b.ResetBoard(random);
  EXPECT_TRUE(b.CheckSolved());
  EXPECT_EQ(b.LastFrom, 0);
  EXPECT_EQ(b.LastCount, 0);
}

}  // namespace
}  // namespace zolbery
