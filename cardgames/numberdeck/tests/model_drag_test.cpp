/*
 * Tests dragging cards on the table. Press, a testing helper, starts a drag and records where the
 * run began. CarryDrag moves the lifted cards by an offset without changing any pile. ReleaseCard
 * ends the drag and returns an Outcome that says whether the drop was accepted, what sounds to
 * play and, through runAutoMoves, whether automatic moves should follow. FindDropTarget turns a
 * card's position into a cell, foundation or column target, and ReturnCards puts a refused run
 * back where it started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/testing/positions.h"

namespace numberdeck {
namespace {

using testing::Card;
using testing::PileCodes;
using testing::Press;
using testing::SetPiles;

// A column pile, the card pressed in it, and whether the press may lift that card and all the
// cards above it.
struct RunCase {
  const char* pile;  // column 0, bottom to top
  const char* pressed;
  bool lifts;
};

// Runs of one suit that step by one lift from any card, going down (08S 07S 06S) or up (03S 04S
// 05S). A gap or a change of suit between the pressed card and the top refuses the press.
TEST(DragTest, RunRule) {
  const std::vector<RunCase> cases = {
      {"08S 07S 06S", "08S", true},  {"08S 07S 06S", "07S", true}, {"08S 07S 06S", "06S", true},
      {"08S 07S 05S", "08S", false}, {"08S 07S 05S", "05S", true}, {"03S 04S 05S", "03S", true},
      {"08S 07H 06H", "08S", false}, {"08S 07H 06H", "07H", true}, {"05S 07S", "05S", false},
      {"04S 06S 05S", "04S", false},
  };
  for (const auto& c : cases) {
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, {{0, c.pile}});
    EXPECT_EQ(t.CanPickUpRun(Card(c.pressed)), c.lifts) << c.pile << " pressing " << c.pressed;
  }
  FreeCellTable t = testing::LaidOutTable();
  // A free-cell card may be lifted, but a foundation card and a marker label may not.
  SetPiles(t, {{12, "04D"}, {15, "00S 01S"}});
  EXPECT_TRUE(t.CanPickUpRun(Card("04D")));
  EXPECT_FALSE(t.CanPickUpRun(Card("01S"))) << "a foundation card is never lifted";
  EXPECT_FALSE(t.CanPickUpRun(kFirstColumnMarker));
}

TEST(DragTest, PressLiftsTheRunAndRecordsItsStart) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{2, "02C 08S 07S 06S"}});
  Press(t, "08S");
  // After a left press Dragging is -1, DragList[0] holds the run length (3) and the entries after
  // it list the run from the pressed card upward.
  EXPECT_EQ(t.Dragging, -1);
  EXPECT_EQ(t.DragList[0], 3);
  EXPECT_EQ(t.DragList[1], Card("08S"));
  EXPECT_EQ(t.DragList[2], Card("07S"));
  EXPECT_EQ(t.DragList[3], Card("06S"));
  // Column 2 starts at 40 + 2 × 475 = 990, and 08S is in row 1, one card height below 575.
  EXPECT_EQ(t.DragStartLeft, 990);
  EXPECT_EQ(t.DragStartTop, 575 + 375);
  const auto order = t.DrawingOrder();
  // The lifted run is drawn in front of everything else, in pile order.
  EXPECT_EQ(std::vector<int>(order.end() - 3, order.end()), (std::vector<int>{Card("08S"), Card("07S"), Card("06S")}));

  // CarryDrag shifts every card of the run by the same offset.
  t.CarryDrag(100, -50);
  EXPECT_EQ(t.Labels[Card("08S")].Left, 1090);
  EXPECT_EQ(t.Labels[Card("06S")].Top, 575 + 3 * 375 - 50);
  EXPECT_EQ(t.Labels[Card("02C")].Left, 990) << "cards below the run stay";

  const Outcome back = t.ReturnCards();
  // ReturnCards gives one step for each card of the run.
  EXPECT_EQ(back.steps.size(), 3u);
  EXPECT_EQ(t.Labels[Card("08S")].Left, 990);
  EXPECT_EQ(t.Labels[Card("07S")].Top, 575 + 2 * 375);
  EXPECT_EQ(t.Labels[Card("06S")].Top, 575 + 3 * 375);
  EXPECT_EQ(PileCodes(t, 2), "02C 08S 07S 06S") << "the piles never change during a drag";
}

TEST(DragTest, PressesThatStartNoDrag) {
  struct Case {
    const char* name;
    int label;
    int button;
    int shift;
  };
  FreeCellTable base = testing::LaidOutTable();
  SetPiles(base, {{0, "05S"}, {15, "00H"}});
  const std::vector<Case> cases = {
      {"a place marker", kFirstCellMarker, 1, 0},
      {"the right button", Card("05S"), 2, 0},
      {"a shift key held", Card("05S"), 1, 1},
      {"a foundation card", Card("00H"), 1, 0},
  };
  for (const auto& c : cases) {
    FreeCellTable t = base;
    // This leaves a stale drag start. The card is then shifted 700 to the right, so a return that
    // used the stale start would show up as the card moving back.
    Press(t, "05S");  // an earlier drag, whose start must not survive
    t.Dragging = kNotDragging;
    t.CarryDrag(0, 0);
    t.Labels[Card("05S")].Left += 700;
    EXPECT_FALSE(t.BeginDrag(c.label, c.button, c.shift)) << c.name;
    // A refused press clears the drag start to -1, so ReturnCards has nothing to return.
    EXPECT_EQ(t.DragStartLeft, -1) << c.name;
    EXPECT_TRUE(t.ReturnCards().steps.empty()) << c.name;
    EXPECT_EQ(t.Labels[Card("05S")].Left, 40 + 700) << c.name;
  }
}

struct BoundsCase {
  int x;
  int y;
  DropKind kind;
  int target;  // label, or -1
};

TEST(DragTest, DropBoundsAreStrict) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "05S"}, {1, "09H 08H"}, {4, "03D"}});
  // 09O is in no pile, so its position can be set freely without changing any pile.
  const int moved = Card("09O");  // off the table: a free card to move around
  const std::vector<BoundsCase> cases = {
      // Free cell 0 stands at (40, 100); the card may lie half a card left/above and less than a
      // card right/below of it.
      {40, 100, DropKind::Cell, 50},
      {-160, 100, DropKind::Column, -1},  // exactly half a card to the left: not on the cell
      {-159, 100, DropKind::Cell, 50},
      {439, 100, DropKind::Cell, 50},
      {440, 100, DropKind::Cell, 51},  // a card width to the right is already the next cell
      {40, -88, DropKind::Column, Card("05S")},
      {40, -87, DropKind::Cell, 50},
      {40, 474, DropKind::Cell, 50},
      {40, 475, DropKind::Column, Card("05S")},
      {2564, 100, DropKind::Foundation, 55},
      {4315, 330, DropKind::Foundation, 59},
      // Columns test only x: column 0 takes -59..379, column 1 starts at 416.
      {-59, 3000, DropKind::Column, Card("05S")},
      {379, 3000, DropKind::Column, Card("05S")},
      {380, 3000, DropKind::Column, -1},
      {515, 3000, DropKind::Column, Card("08H")},
      {990, 600, DropKind::Column, kFirstColumnMarker + 2},  // empty column: its base marker
      {6000, 600, DropKind::Column, -1},
  };
  for (const auto& c : cases) {
    t.Labels[moved].Left = c.x;
    t.Labels[moved].Top = c.y;
    // FindDropTarget gives the kind of place and the label hit, which is -1 when no pile is hit.
    const DropTarget expected{c.kind, c.target};
    EXPECT_EQ(t.FindDropTarget(moved), expected) << "card at " << c.x << ", " << c.y;
  }
}

// A release over no pile plays the error sound, returns the card to column 0 and asks for no
// automatic moves.
TEST(DragTest, ReleaseOverNoPileSoundsAndReturnsWithoutAutomaticMoves) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "05S"}, {3, "00H"}});
  Press(t, "05S");
  t.CarryDrag(9000, 0);
  const Outcome out = t.ReleaseCard(Card("05S"), 1);
  // Once released, Dragging is 0.
  EXPECT_EQ(t.Dragging, 0);
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundError});
  EXPECT_TRUE(out.Has(StepKind::ReturnCard));
  EXPECT_FALSE(out.runAutoMoves);
  EXPECT_EQ(t.Labels[Card("05S")].Left, 40);
}

// Moving a card from one free cell to another is refused without a sound, and the card returns to
// cell 0 at x 40.
TEST(DragTest, FreeCellToFreeCellGoesBackSilently) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{10, "05S"}, {0, "00H"}});
  Press(t, "05S");
  t.CarryDrag(830, 0);  // over free cell 2
  const Outcome out = t.ReleaseCard(Card("05S"), 1);
  EXPECT_TRUE(out.Sounds().empty());
  EXPECT_FALSE(out.accepted);
  EXPECT_FALSE(out.runAutoMoves);
  EXPECT_EQ(PileCodes(t, 10), "05S");
  EXPECT_EQ(t.Labels[Card("05S")].Left, 40);
}

TEST(DragTest, ReleasesThatAreNoDropStillAskForTheAutomaticMoves) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "05S"}});
  // With no drag in progress, the release does nothing but still asks the caller to run the
  // automatic moves.
  const Outcome left = t.ReleaseCard(Card("05S"), 1);  // no drag in progress
  EXPECT_TRUE(left.steps.empty());
  EXPECT_TRUE(left.runAutoMoves);
  Press(t, "05S");
  // A right-button release leaves the drag in progress (Dragging stays -1).
  const Outcome right = t.ReleaseCard(Card("05S"), 2);  // right release during a drag
  EXPECT_TRUE(right.steps.empty());
  EXPECT_TRUE(right.runAutoMoves);
  EXPECT_EQ(t.Dragging, -1);
}

// The run starts at column 2, row 1: (990, 575 + 375).
TEST(DragTest, ARunReleasedOnItsOwnColumnOrOnAFreeCellGoesBack) {
  struct Case {
    const char* name;
    int dx;  // from the run's start at (990, 950)
    int dy;
    std::vector<std::string> sounds;
  };
  const std::vector<Case> cases = {
      {"its own column (its top card is the target)", 10, 600, {}},
      {"an empty free cell, which takes one card only", 870 - 990, 100 - 950, {kSoundError}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, {{2, "02C 08S 07S"}});
    Press(t, "08S");
    t.CarryDrag(c.dx, c.dy);
    const Outcome out = t.ReleaseCard(Card("08S"), 1);
    EXPECT_FALSE(out.accepted);
    EXPECT_TRUE(out.runAutoMoves);
    // Dropping on its own column is silent, while a free cell plays the error sound because a
    // two-card run does not fit there.
    EXPECT_EQ(out.Sounds(), c.sounds);
    EXPECT_EQ(PileCodes(t, 2), "02C 08S 07S");
    EXPECT_EQ(t.Labels[Card("08S")].Left, 990);
    EXPECT_EQ(t.Labels[Card("07S")].Top, 575 + 2 * 375);
    // A refused drop stores no undo record.
    EXPECT_EQ(t.UndoList.ListCount(), 0);
  }
}

TEST(DragTest, ADropOnAFoundationEndsTheDragAndAsksForTheAutomaticMoves) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{2, "04C 00H"}});
  Press(t, "00H");
  // The offsets bring 00H from (990, 950) to the third foundation marker at (3440, 100), which is
  // pile 17, an empty foundation that takes any 0.
  t.CarryDrag(3440 - 990, 100 - (575 + 375));
  const Outcome out = t.ReleaseCard(Card("00H"), 1);
  EXPECT_TRUE(out.accepted);
  EXPECT_TRUE(out.runAutoMoves);
  EXPECT_EQ(PileCodes(t, 17), "00H");
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundDropOnSol});
}

}  // namespace
}  // namespace numberdeck
