/*
 * Tests NumberDrag, the two-click move of a block. A hover lifts a block of two or three, a press
 * and release on it arms the drag, and a second click on another pile drops the block there. The
 * table test feeds lists of hover, click and bare-board actions to a fresh board, layout and drag.
 * It then compares the final state, the number of moves and the piles. The other tests check hover
 * highlighting, the band that follows the pointer, and the solved flag of a completing move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zolbery/model/drag.h"
#include "zolbery/model/layout.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {
namespace {

// One mouse action on the board: hover over a cell, click a cell (press and release reach that
// cell), press on one cell and let go over another (the release still reaches the pressed cell),
// or click the bare board.
struct Action {
  char kind;  // 'h' hover, 'c' click, 'x' click the bare board
  int pile = 0;
  int level = 0;
};

struct Case {
  const char* what;
  std::vector<Action> actions;
  DragState state;
  // The board afterwards, pile by pile bottom first; empty when nothing moved.
  std::vector<std::vector<int>> after;
};

// Pile 1: 8 3 6 1 (1 on top), pile 2: 5 2, pile 3: 7 4.
PileBoard Start() {
  PileBoard b(3);
  const std::vector<std::vector<int>> piles = {{8, 3, 6, 1}, {5, 2}, {7, 4}};
  for (int p = 0; p < 3; ++p) {
    for (std::size_t l = 0; l < piles[p].size(); ++l) b.SetBoard(p + 1, static_cast<int>(l) + 1, piles[p][l]);
  }
  return b;
}

// Reads the three piles back bottom first, up to each height, in the same form as a case's after.
std::vector<std::vector<int>> Piles(const PileBoard& b) {
  std::vector<std::vector<int>> v(3);
  for (int p = 1; p <= 3; ++p) {
    for (int l = 1; l <= b.PileHeight(p); ++l) v[p - 1].push_back(b.Board(p, l));
  }
  return v;
}

TEST(NumberDrag, TwoClickStateTable) {
  // The first click on a block of 2 or 3 leaves the drag waiting. A second click on an empty cell
  // of another pile drops the block there at any level, 6 over a pile of 2 as well. A press on
  // another pile's number starts again from it. A press on a lone top number, as (3, 2), gives a
  // count of 1 that moves nothing, whatever the hover lifted.
  const std::vector<Case> cases = {
      {"hover a block of 2, click it, click above another pile",
       {{'h', 1, 3}, {'c', 1, 3}, {'c', 2, 6}}, DragState::Idle, {{8, 3}, {5, 2, 6, 1}, {7, 4}}},
      {"a block of 3 far below the target's top",
       {{'h', 1, 2}, {'c', 1, 2}, {'c', 3, 8}}, DragState::Idle, {{8}, {5, 2}, {7, 4, 3, 6, 1}}},
      {"the top number alone moves nothing", {{'h', 1, 4}, {'c', 1, 4}, {'c', 2, 5}}, DragState::Idle, {}},
      {"a block of 4 moves nothing", {{'h', 1, 1}, {'c', 1, 1}, {'c', 2, 5}}, DragState::Idle, {}},
      {"the release of the first press keeps the drag", {{'h', 1, 3}, {'c', 1, 3}}, DragState::Dragging, {}},
      {"an empty cell of the same pile changes nothing",
       {{'h', 1, 3}, {'c', 1, 3}, {'c', 1, 7}}, DragState::Dragging, {}},
      {"the bare board cancels", {{'h', 1, 3}, {'c', 1, 3}, {'x'}, {'c', 2, 6}}, DragState::Idle, {}},
      {"a number of another pile starts again from there",
       {{'h', 1, 3}, {'c', 1, 3}, {'c', 3, 1}, {'c', 2, 3}}, DragState::Idle, {{8, 3, 6, 1}, {5, 2, 7, 4}, {}}},
      {"the count is the pressed block's, not the last hover's",
       {{'h', 1, 3}, {'c', 3, 2}, {'c', 2, 5}}, DragState::Idle, {}},
      {"hovering during a drag does not change the count",
       {{'h', 1, 3}, {'c', 1, 3}, {'h', 2, 1}, {'h', 1, 2}, {'c', 3, 5}}, DragState::Idle,
       {{8, 3}, {5, 2}, {7, 4, 6, 1}}},
      {"a click on an empty cell while idle does nothing", {{'c', 2, 5}}, DragState::Idle, {}},
  };
  // Each case starts from a fresh board, layout and drag, so no state leaks between cases.
  for (const Case& c : cases) {
    PileBoard board = Start();
    BoardLayout layout;
    layout.LayoutPiles(board);
    NumberDrag drag;
    int moves = 0;
    for (const Action& a : c.actions) {
      const int index = board.DiscIndex(a.pile, a.level);
      // The point passed is the cell's top-left corner in twips.
      const TwipsPoint at{layout.DiscLeft(a.pile, a.level), layout.DiscTop(a.pile, a.level)};
      if (a.kind == 'h') drag.DiscMouseMove(board, index, at);
      if (a.kind == 'c') {
        drag.DiscMouseDown(board, index, at);
        // Press and release reach the same index, as when the release still goes to the pressed
        // cell.
        moves += drag.DiscMouseUp(board, index).moved ? 1 : 0;
      }
      // 'x' sends only a release on the picture itself, which drops the drag.
      if (a.kind == 'x') drag.PictureMouseUp();
    }
    EXPECT_EQ(drag.State(), c.state) << c.what;
    // At most one move happens per case.
    EXPECT_EQ(moves, c.after.empty() ? 0 : 1) << c.what;
    EXPECT_EQ(Piles(board), c.after.empty() ? Piles(Start()) : c.after) << c.what;
  }
}

TEST(NumberDrag, HoverLiftsOnlyBlocksOfTwoOrThree) {
  const PileBoard board = Start();
  NumberDrag drag;
  drag.DiscMouseMove(board, board.DiscIndex(1, 2), {});
  // Pile 1 holds 8 3 6 1, so hovering level 2 lifts 3, 6 and 1 as a block of three.
  EXPECT_TRUE(drag.Highlight(1, 2) && drag.Highlight(1, 3) && drag.Highlight(1, 4));
  EXPECT_EQ(drag.HoverCount(), 3);
  drag.DiscMouseMove(board, board.DiscIndex(1, 4), {});
  EXPECT_FALSE(drag.Highlight(1, 4)) << "the top number alone is not lifted";
  // A hover that lifts nothing keeps the last lifted block's index.
  EXPECT_EQ(drag.HoverIndex(), board.DiscIndex(1, 2));
}

TEST(NumberDrag, PressAndReleaseOverAnotherPileThenClickMoves) {
  PileBoard board = Start();
  NumberDrag drag;
  drag.DiscMouseMove(board, board.DiscIndex(1, 3), {});
  drag.DiscMouseDown(board, board.DiscIndex(1, 3), {100, 100});
  // The pointer wanders over pile 2 with the button held: moves and release reach the pressed cell.
  drag.DiscMouseMove(board, board.DiscIndex(1, 3), {900, 300});
  // The band ends where the pointer is, in twips.
  EXPECT_EQ(drag.BandEnd(), (TwipsPoint{900, 300}));
  EXPECT_FALSE(drag.DiscMouseUp(board, board.DiscIndex(1, 3)).moved);
  EXPECT_TRUE(drag.BandVisible());
  // Pile 2 holds two numbers, so level 4 is an empty cell; clicking it drops 6 and 1 onto pile 2.
  drag.DiscMouseDown(board, board.DiscIndex(2, 4), {});
  EXPECT_TRUE(drag.DiscMouseUp(board, board.DiscIndex(2, 4)).moved);
}

TEST(NumberDrag, TheMoveThatCompletesThePileIsSolved) {
  PileBoard board(3);
  const std::vector<int> rest = {8, 7, 6, 5, 4, 3};
  for (int l = 1; l <= 6; ++l) board.SetBoard(2, l, rest[l - 1]);
  board.SetBoard(3, 1, 2);
  board.SetBoard(3, 2, 1);
  NumberDrag drag;
  drag.DiscMouseMove(board, board.DiscIndex(3, 1), {});
  drag.DiscMouseDown(board, board.DiscIndex(3, 1), {});
  drag.DiscMouseUp(board, board.DiscIndex(3, 1));
  // Pile 2 holds 8 down to 3; level 8 is its top cell, and the block 2, 1 fills levels 7 and 8 to
  // complete the pile.
  drag.DiscMouseDown(board, board.DiscIndex(2, 8), {});
  const DragResult r = drag.DiscMouseUp(board, board.DiscIndex(2, 8));
  EXPECT_TRUE(r.moved && r.solved);
}

}  // namespace
}  // namespace zolbery
