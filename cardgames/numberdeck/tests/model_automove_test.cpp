/*
 * Tests the FreeCell table's automatic moves to the foundations and its open, blocked or won
 * verdict. Each test lays out a table, sets piles through the testing helpers, then calls
 * AutoMoveToSol or CheckAllDone. It checks the returned Outcome's steps, sounds and allDone value
 * against the resulting piles. A MakeUndoRecord string taken before the call is compared
 * afterwards, to show that the table was left as it was or was restored by UndoMove.
 */
#include <gtest/gtest.h>

#include <map>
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
using testing::WithFillers;

// The cards the steps place, in order.
std::vector<std::string> Placed(const FreeCellTable& t, const Outcome& out) {
  // Only PlaceCard steps are collected, so slides and sounds are skipped and the codes come out in
  // the order the cards land.
  std::vector<std::string> codes;
  for (const auto& s : out.steps) {
    if (s.kind == StepKind::PlaceCard) codes.push_back(t.CardCode[s.card]);
  }
  return codes;
}

TEST(AutoMoveTest, CascadeOneCardAtATimeUndoneInOneStep) {
  FreeCellTable t = testing::LaidOutTable();
  // Pile 16 holds hearts 0 to 3, so once 04H is dropped there, 05H (alone in column 2) and then
  // 06H (on top of column 3) are next in line.
  SetPiles(t, WithFillers({{0, "02C 04H"}, {2, "05H"}, {3, "01D 06H"}, {16, "00H 01H 02H 03H"}}));
  // The snapshot is taken before the press so that the later undo can be compared with it.
  const std::string before = t.MakeUndoRecord();

  Press(t, "04H");
  // Label 56 is the marker one past the first foundation marker (55), so it stands for pile 16,
  // where the hearts lie.
  const Outcome drop = t.DropOnSol(56, false);
  ASSERT_TRUE(drop.accepted);
  // The automatic moves run as a separate call after the accepted drop.
  const Outcome autoMoves = t.AutoMoveToSol();
  EXPECT_EQ(Placed(t, autoMoves), (std::vector<std::string>{"05H", "06H"}));
  // Each card slides, lands and sounds before the next one starts.
  ASSERT_GE(autoMoves.steps.size(), 3u);
  // The first three steps all belong to the first card, 05H.
  std::vector<StepKind> kinds;
  for (std::size_t i = 0; i < 3; ++i) kinds.push_back(autoMoves.steps[i].kind);
  EXPECT_EQ(kinds, (std::vector<StepKind>{StepKind::SlideCard, StepKind::PlaceCard, StepKind::PlaySound}));
  EXPECT_EQ(autoMoves.Sounds(), (std::vector<std::string>{kSoundDropOnSol, kSoundDropOnSol}));
  EXPECT_EQ(autoMoves.allDone, kAllDoneOpen);
  EXPECT_EQ(PileCodes(t, 16), "00H 01H 02H 03H 04H 05H 06H");
  // DrawingOrder ends with the frontmost label.
  EXPECT_EQ(t.DrawingOrder().back(), Card("06H")) << "the top card of each foundation is in front";
  ASSERT_EQ(t.UndoList.ListCount(), 1) << "automatic moves store no record";

  // A single UndoMove takes back the drop and both automatic moves, because only the drop stored a
  // record.
  const Outcome undo = t.UndoMove();
  EXPECT_TRUE(undo.accepted);
  EXPECT_EQ(t.MakeUndoRecord(), before);
  EXPECT_EQ(PileCodes(t, 2), "05H");
  // 06H is back in row 1 of column 3: the column top 575 plus one row step of 375.
  EXPECT_EQ(t.Labels[Card("06H")].Top, 575 + 375);
  // The card's look returns to border style 1 with no underline.
  EXPECT_TRUE(t.Labels[Card("06H")].BorderStyle == 1 && !t.Labels[Card("06H")].FontUnderline);
}

// 00C already fills foundation 17. 00D, found first in column 2, takes the lowest empty foundation
// (15), then 00S from column 5 takes 16, and 18 stays empty.
TEST(AutoMoveTest, ZerosGoToTheLowestEmptyFoundationsInPileOrder) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, WithFillers({{2, "05C 00D"}, {5, "00S"}, {17, "00C"}}));
  const Outcome out = t.AutoMoveToSol();
  EXPECT_EQ(Placed(t, out), (std::vector<std::string>{"00D", "00S"}));
  EXPECT_EQ(PileCodes(t, 15), "00D");
  EXPECT_EQ(PileCodes(t, 16), "00S");
  EXPECT_EQ(PileCodes(t, 17), "00C");
  EXPECT_EQ(PileCodes(t, 18), "");
}

TEST(AutoMoveTest, TheLastCardsGoingUpWinTheGame) {
  FreeCellTable t = testing::LaidOutTable();
  // Everything except 08O and 09O is already up, and 08O lies on 09O in column 0, so 08O has to go
  // first.
  SetPiles(t, {{0, "09O 08O"},
               {15, "00S 01S 02S 03S 04S 05S 06S 07S 08S 09S"},
               {16, "00H 01H 02H 03H 04H 05H 06H 07H 08H 09H"},
               {17, "00D 01D 02D 03D 04D 05D 06D 07D 08D 09D"},
               {18, "00C 01C 02C 03C 04C 05C 06C 07C 08C 09C"},
               {19, "00O 01O 02O 03O 04O 05O 06O 07O"}});
  const Outcome out = t.AutoMoveToSol();
  EXPECT_EQ(Placed(t, out), (std::vector<std::string>{"08O", "09O"}));
  EXPECT_EQ(out.allDone, kAllDoneWon);
  EXPECT_TRUE(out.Has(StepKind::BlinkDone));
  EXPECT_EQ(out.Sounds().back(), kSoundDone);

  // Called again on the won table it reports the win at once.
  const Outcome again = t.AutoMoveToSol();
  EXPECT_EQ(again.allDone, kAllDoneWon);
  EXPECT_TRUE(Placed(t, again).empty());
}

// Each case has a name for the trace, the piles to set, and the allDone value expected from
// CheckAllDone.
struct BlockedCase {
  const char* name;
  std::map<int, std::string> piles;
  int expected;
};

// With every free cell taken: the five cells hold 05S..05O unless a case says otherwise.
std::map<int, std::string> Full(std::map<int, std::string> piles) {
  const char* cells[] = {"05S", "05H", "05D", "05C", "05O"};
  // try_emplace keeps any cell the case has already set, so a case can replace one of the 5s.
  for (int k = 0; k < kCells; ++k) piles.try_emplace(kFirstCell + k, cells[k]);
  return piles;
}

// Every cell taken and no top card with a move, with the given piles changed ("" empties a pile).
std::map<int, std::string> Stuck(const std::map<int, std::string>& changes = {}) {
  // Columns 0 to 4 end in 2s and columns 5 to 9 in 7s. No 3s, 8s or 6s are on top, so nothing can
  // go onto a higher card of its suit, and nothing is a 0.
  std::map<int, std::string> piles{{0, "02S"}, {1, "02H"}, {2, "02D"}, {3, "02C"}, {4, "02O"},
                                   {5, "07S"}, {6, "07H"}, {7, "07D"}, {8, "07C"}, {9, "07O"}};
  // The changes overwrite the defaults before the cells are filled, so a changed cell entry
  // survives Full.
  for (const auto& [k, v] : changes) piles[k] = v;
  return Full(piles);
}

TEST(AutoMoveTest, CheckAllDone) {
  const std::vector<BlockedCase> cases = {
      {"nothing fits anywhere", Stuck(), kAllDoneBlocked},
      {"a free cell is empty", Stuck({{12, ""}}), kAllDoneOpen},
      {"a cell card goes onto the next higher of its suit", Stuck({{5, "06S"}}), kAllDoneOpen},
      {"a column card goes onto the next higher of its suit", Stuck({{4, "03S"}}), kAllDoneOpen},
      {"a 9 on top and an empty column", Stuck({{5, "09S"}, {6, ""}}), kAllDoneOpen},
      {"an empty column but no 9 to take it", Stuck({{6, ""}}), kAllDoneBlocked},
      {"a 0 on top of a column", Stuck({{4, "00O"}}), kAllDoneOpen},
      // The cell's 5 fits the foundation: a move is left even with no column move.
      {"a cell card fits a foundation", Stuck({{0, "09O"}, {15, "00S 01S 02S 03S 04S"}}), kAllDoneOpen},
      // A full foundation and an empty column give no move: only a 9 could enter it.
      {"a full foundation beside an empty column",
       Stuck({{0, ""},
             {1, "02O"},
             {4, "04C"},
             {9, "04D"},
             {10, "03O"},
             {14, "06O"},
             {15, "00S 01S 02S 03S 04S 05S 06S 07S 08S 09S"},
             {5, "04H"}}),
       kAllDoneBlocked},
      {"all cards on the foundations",
       {{15, "00S 01S 02S 03S 04S 05S 06S 07S 08S 09S"}, {16, "00H 01H 02H 03H 04H 05H 06H 07H 08H 09H"}},
       kAllDoneWon},
  };
  // Each case gets a fresh laid-out table, so no case sees another's piles.
  for (const auto& c : cases) {
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, c.piles);
    const std::string before = t.MakeUndoRecord();
    // CheckAllDone only judges the table; the undo record compared at the end shows it moved
    // nothing.
    const Outcome out = t.CheckAllDone();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(out.allDone, c.expected) << t.Dump();
    // Whatever the verdict, the first step hides the indicator.
    EXPECT_EQ(out.steps.front().kind, StepKind::HideIndicator);
    // BlinkRed marks exactly the blocked cases and BlinkDone exactly the won ones.
    EXPECT_EQ(out.Has(StepKind::BlinkRed), c.expected == kAllDoneBlocked);
    EXPECT_EQ(out.Has(StepKind::BlinkDone), c.expected == kAllDoneWon);
    EXPECT_EQ(t.MakeUndoRecord(), before);
  }
}

TEST(AutoMoveTest, TheBlockedTestComesAfterTheAutomaticMoves) {
  // Every cell taken, and a cell holds the next card of a foundation: the card goes up, which
  // frees a cell, so the table is open.
  FreeCellTable t = testing::LaidOutTable();
  // Column 0's top becomes 09O, and the spade foundation runs 00S to 04S, so the cell's 05S is
  // next in line for it.
  SetPiles(t, Stuck({{0, "09O"}, {15, "00S 01S 02S 03S 04S"}}));
  const Outcome out = t.AutoMoveToSol();
  EXPECT_EQ(Placed(t, out), std::vector<std::string>{"05S"});
  EXPECT_EQ(out.allDone, kAllDoneOpen);
  // The verdict is taken after 05S went up, when a cell is free, so the table does not blink red.
  EXPECT_FALSE(out.Has(StepKind::BlinkRed));
}

// On a blocked table, AutoMoveToSol blinks red, plays no sound and leaves the undo snapshot
// unchanged.
TEST(AutoMoveTest, ABlockedTableChangesNothing) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, Stuck());
  const std::string before = t.MakeUndoRecord();
  const Outcome out = t.AutoMoveToSol();
  EXPECT_EQ(out.allDone, kAllDoneBlocked);
  EXPECT_TRUE(out.Has(StepKind::BlinkRed));
  EXPECT_TRUE(out.Sounds().empty());
  EXPECT_EQ(t.MakeUndoRecord(), before);
}

}  // namespace
}  // namespace numberdeck
