// The table's own rules: deal and layout, drop places, the right click, the double click, runs and
// free cells, the end of a game, undo.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "sabrevin/model/sabrevin_table.h"
#include "platform/core/testing/fixed_clock.h"
#include "numberdeck/testing/positions.h"

namespace sabrevin {
namespace {

using namespace numberdeck;
using numberdeck::testing::Card;
using numberdeck::testing::PileCodes;
using numberdeck::testing::Press;
using numberdeck::testing::SetPiles;
using numberdeck::testing::WithFillers;

// FixedRandom makes the shuffle repeat for a given seed, so seed 7 always gives the pinned deal
// below.
SabrevinTable Dealt(std::uint64_t seed = 1) {
  SabrevinTable t;
  auto random = platform::testing::FixedRandom(seed);
  t.DealCards(random);
  return t;
}

// Drags the run from code so that its bottom card lands at (left, top), then releases it.
SabrevinOutcome DropAt(SabrevinTable& t, const std::string& code, int left, int top) {
  Press(t, code);
  const Label& l = t.Labels[static_cast<std::size_t>(Card(code))];
  // The offset is measured from where the card lies now, so callers can pass absolute places such
  // as a marker's LabelLeft and LabelTop.
  t.CarryDrag(left - l.Left, top - l.Top);
  // Button 1 during the drag takes the drop path of ReleaseCard.
  return t.ReleaseCard(Card(code), 1);
}

// These read the place recorded for the marker in LabelLeft and LabelTop, not the marker label's
// own Left and Top.
int MarkerLeft(const SabrevinTable& t, int pile) { return t.LabelLeft[static_cast<std::size_t>(MarkerOfPile(pile))]; }
int MarkerTop(const SabrevinTable& t, int pile) { return t.LabelTop[static_cast<std::size_t>(MarkerOfPile(pile))]; }

TEST(SabrevinDeal, ZeroOnTopOfAColumnGoesSecondFromTheBottom) {
  SabrevinTable t;
  // Column 0 (deal positions 0-4) ends with 00S; column 1 ends with 00H over 00D; column 2 has no 0.
  const std::vector<int> order = {Card("05S"), Card("06S"), Card("07S"), Card("08S"), Card("00S"),
                                  Card("05H"), Card("06H"), Card("07H"), Card("00D"), Card("00H"),
                                  Card("05D"), Card("06D"), Card("07D"), Card("08D"), Card("09D")};
  t.List2.Clear();
  for (std::size_t i = 0; i < 50; ++i) {
    // After the fifteen listed cards, the remaining cards count down from 49 to fill the fifty
    // positions.
    const int card = i < order.size() ? order[i] : 49 - static_cast<int>(i - order.size());
    // For i = 7, 1007 becomes "007", so each item is "0" followed by a three-digit key and then
    // the card's two digits.
    std::string key = std::to_string(1000 + i).substr(1);
    t.List2.AddItem("0" + key + TwoDigits(card));
  }
  // Column 0 reads 05S 06S 07S 08S 00S, and its top 0 goes three places down, giving 05S 00S 06S
  // 07S 08S. Column 1's top 00H does the same and ends at position 6.
  t.ApplyZeroRule();
  // Item characters from the fifth on are the card number.
  auto at = [&t](int p) { return t.CardCode[static_cast<std::size_t>(std::stoi(t.List2.List(p).substr(4)))]; };
  EXPECT_EQ(at(0), "05S");
  EXPECT_EQ(at(1), "00S");
  EXPECT_EQ(at(2), "06S");
  EXPECT_EQ(at(4), "08S");
  // The rule is made once a column: the second 0 ends on top.
  EXPECT_EQ(at(6), "00H");
  EXPECT_EQ(at(9), "00D");
  EXPECT_EQ(at(14), "09D");
}

TEST(SabrevinDeal, PinnedDealFixedPlacesAndOneUndoRecord) {
  SabrevinTable t = Dealt(7);
  EXPECT_EQ(PileCodes(t, 0), "08S 04C 02S 04O 02H");
  EXPECT_EQ(PileCodes(t, 9), "07C 00S 06S 08O 02O");
  for (int k = 0; k < kColumns; ++k) {
    ASSERT_EQ(t.Stacks[static_cast<std::size_t>(k)].ListCount(), 5);
    for (int j = 0; j < 5; ++j) {
      const int c = std::stoi(t.Stacks[static_cast<std::size_t>(k)].List(j));
      // 1265 is the card width of 1065 plus the column gap of 200, and each card lies one row step
      // of 400 below the one before.
      EXPECT_EQ(t.Labels[static_cast<std::size_t>(c)].Left, 150 + 1265 * k);
      EXPECT_EQ(t.Labels[static_cast<std::size_t>(c)].Top, 1750 + 400 * j);
    }
    EXPECT_EQ(MarkerLeft(t, k), 150 + 1265 * k);
    EXPECT_EQ(MarkerTop(t, k), 1750);
  }
  // The cells are 1115 twips apart, starting at 150. The foundations start six cell steps along
  // plus 225, at 7065.
  const int cells[] = {150, 1265, 2380, 3495, 4610};
  const int foundations[] = {7065, 8180, 9295, 10410, 11525};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(MarkerLeft(t, kFirstCell + i), cells[i]);
    EXPECT_EQ(MarkerLeft(t, kFirstFoundation + i), foundations[i]);
    EXPECT_EQ(MarkerTop(t, kFirstCell + i), 150);
    EXPECT_EQ(MarkerTop(t, kFirstFoundation + i), 150);
    EXPECT_EQ(t.StackLeft[static_cast<std::size_t>(kFirstFoundation + i)], foundations[i]);
  }
  ASSERT_EQ(t.UndoList.ListCount(), 1);
  // The one record after a deal equals the state the deal leaves.
  EXPECT_EQ(t.UndoList.List(0), t.MakeUndoRecord());
}

TEST(SabrevinDeal, KeysReachBeyondTheQuandrelRange) {
  SabrevinTable t = Dealt(3);
  int highest = 0;
  // The key is the item's first four characters.
  for (const std::string& item : t.List2.Items()) highest = std::max(highest, std::stoi(item.substr(0, 4)));
  // With seed 3 some key is above 997, and every key stays below kShuffleKeys, 9998.
  EXPECT_GT(highest, 997);
  EXPECT_LT(highest, 9998);
}

TEST(SabrevinDrop, FindDropStackByPlace) {
  SabrevinTable t = Dealt();
  // Column 0 holds 09S 08S, column 1 holds only 05H, the first free cell holds 03D, and column 2
  // is empty.
  SetPiles(t, WithFillers({{0, "09S 08S"}, {1, "05H"}, {10, "03D"}}, {2}));
  const int card = Card("05H");
  struct Case {
    int left, top;
    DropKind kind;
    int target;
  };
  const int col0Top = t.Labels[static_cast<std::size_t>(Card("08S"))].Top;
  const Case cases[] = {
      {150 + 100, col0Top + 100, DropKind::Column, Card("08S")},  // over column 0's top card
      {150 - 532, col0Top, DropKind::Column, -1},                  // exactly half a card left: outside
      {2680 + 10, 1750 + 10, DropKind::Column, MarkerOfPile(2)},   // the empty column's marker
      {1265 + 20, 160, DropKind::Cell, MarkerOfPile(11)},          // a free cell
      {150, 150, DropKind::Cell, MarkerOfPile(10)},                // a taken free cell is still found
      {8180 + 1064, 150, DropKind::Foundation, MarkerOfPile(16)},  // just under a card to the right
      {6000, 5000, DropKind::Column, -1},
  };
  for (const Case& c : cases) {
    t.Labels[static_cast<std::size_t>(card)].Left = c.left;
    t.Labels[static_cast<std::size_t>(card)].Top = c.top;
    const DropTarget found = t.FindDropStack(card);
    EXPECT_EQ(found.target, c.target) << c.left << "," << c.top;
    // The kind is checked only when a target is expected.
    if (c.target >= 0) {
      EXPECT_EQ(found.kind, c.kind) << c.left << "," << c.top;
    }
  }
  // Over its own column the card finds nothing: its own pile is left out.
  t.Labels[static_cast<std::size_t>(card)].Left = 1265 + 150;
  t.Labels[static_cast<std::size_t>(card)].Top = 1750;
  EXPECT_EQ(t.FindDropStack(card).target, -1);
}

TEST(SabrevinDrop, DropsOnEveryKindOfPile) {
  struct Case {
    const char* name;
    std::map<int, std::string> piles;
    std::set<int> empty;
    std::string code;
    int pile;  // where it is dropped
    bool accepted;
    std::string after;  // codes of the target pile afterwards
  };
  // 09H may start an empty column but 08H may not. 05H lands on 06H, while 05S is refused on 04H.
  // A card moves between free cells, and a 0 starts a foundation while a 1 may not.
  const Case cases[] = {
      {"nine onto an empty column", {{0, "05S 09H"}}, {3}, "09H", 3, true, "09H"},
      {"eight onto an empty column", {{0, "05S 08H"}}, {3}, "08H", 3, false, ""},
      {"card onto one higher of its suit", {{0, "05S"}, {1, "06S 04H"}}, {}, "05S", 1, false, "06S 04H"},
      {"card onto one higher of its suit", {{0, "04S 05H"}, {1, "06H"}}, {}, "05H", 1, true, "06H 05H"},
      {"free cell to free cell", {{10, "03D"}}, {}, "03D", 12, true, "03D"},
      {"a zero to a foundation", {{0, "05S 00O"}}, {}, "00O", 17, true, "00O"},
      {"a one to an empty foundation", {{0, "05S 01O"}}, {}, "01O", 17, false, ""},
  };
  for (const Case& c : cases) {
    SabrevinTable t = Dealt();
    SetPiles(t, WithFillers(c.piles, c.empty));
    // A record of the set-up position is added, after which a refusal leaves one record and an
    // accepted drop leaves two.
    t.UndoList.AddItem(t.MakeUndoRecord());
    const int m = MarkerOfPile(c.pile);
    // The card is dropped exactly at the top card of a non-empty column, and otherwise at the
    // pile's marker.
    const int target = c.pile < kColumns && t.TopCardOf(c.pile) >= 0 ? t.TopCardOf(c.pile) : m;
    const SabrevinOutcome out =
        DropAt(t, c.code, t.Labels[static_cast<std::size_t>(target)].Left, t.Labels[static_cast<std::size_t>(target)].Top);
    EXPECT_EQ(out.accepted, c.accepted) << c.name;
    EXPECT_EQ(PileCodes(t, c.pile), c.after) << c.name;
    EXPECT_EQ(t.UndoList.ListCount(), c.accepted ? 2 : 1) << c.name;
    // The refusals here come with no notice.
    EXPECT_TRUE(out.message.empty()) << c.name;
    // A card accepted on a free cell or foundation lands at that pile's marker place.
    if (c.accepted && c.pile >= kColumns) {
      const Label& l = t.Labels[static_cast<std::size_t>(Card(c.code))];
      EXPECT_EQ(l.Left, t.LabelLeft[static_cast<std::size_t>(m)]) << c.name;
      EXPECT_EQ(l.Top, t.LabelTop[static_cast<std::size_t>(m)]) << c.name;
    }
  }
}

TEST(SabrevinDrop, RunsReversedNeedNoCellInOrderNeedCells) {
  // 6 7 8 rising upwards onto the 9: laid 8, 7, 6 with every free cell taken.
  SabrevinTable t = Dealt();
  SetPiles(t, WithFillers({{0, "09S"}, {1, "01H 06S 07S 08S"}, {10, "01D"}, {11, "02D"}, {12, "03D"}, {13, "04D"}, {14, "05D"}}));
  // The drop lands 100 below 09S's place, inside its hit box. Pressing 06S grabs 06S 07S 08S, and
  // the top card 08S fits on 09S.
  SabrevinOutcome out = DropAt(t, "06S", 150, 1750 + 100);
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(PileCodes(t, 0), "09S 08S 07S 06S");

  // 8 7 6 falling upwards: in order, needing two empty free cells.
  for (const int emptyCells : {1, 2}) {
    SabrevinTable u = Dealt();
    std::map<int, std::string> piles = {{0, "09S"}, {1, "01H 08S 07S 06S"}, {10, "01D"}, {11, "02D"}, {12, "03D"}};
    if (emptyCells == 1) piles[13] = "04D";
    SetPiles(u, WithFillers(piles));
    u.UndoList.AddItem(u.MakeUndoRecord());
    const int startLeft = u.Labels[static_cast<std::size_t>(Card("08S"))].Left;
    out = DropAt(u, "08S", 150, 1750 + 100);
    if (emptyCells == 1) {
      EXPECT_FALSE(out.accepted);
      EXPECT_EQ(out.message, "Not enough empty spaces to move");
      EXPECT_EQ(PileCodes(u, 1), "01H 08S 07S 06S");
      // The refused run goes back to column 1, whose cards all share the left place that 08S had
      // at the start.
      EXPECT_EQ(u.Labels[static_cast<std::size_t>(Card("06S"))].Left, startLeft);
      EXPECT_EQ(u.UndoList.ListCount(), 1);
    } else {
      EXPECT_TRUE(out.accepted);
      EXPECT_EQ(PileCodes(u, 0), "09S 08S 07S 06S");
      // 06S is the fourth card of column 0, at 1750 + 3 * 400 = 2950.
      EXPECT_EQ(u.Labels[static_cast<std::size_t>(Card("06S"))].Top, 1750 + 3 * 400);
    }
  }
}

TEST(SabrevinDrop, RunOnAFoundationOrFreeCellGoesBackWhole) {
  SabrevinTable t = Dealt();
  // 01O lies over 00O, so pressing 01O grabs both cards, and foundation 15 is empty.
  SetPiles(t, WithFillers({{0, "05S 01O 00O"}, {15, ""}}));
  // The run 1 0 (falling upwards) dropped on the empty foundation: its top card would fit, but a
  // run is refused whole.
  const SabrevinOutcome out = DropAt(t, "01O", 7065, 150);
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(PileCodes(t, 0), "05S 01O 00O");
  // 00O is back at its third place in column 0, 1750 + 2 * 400.
  EXPECT_EQ(t.Labels[static_cast<std::size_t>(Card("00O"))].Top, 1750 + 2 * 400);
  // The same run dropped on the empty free cell at 1265 is refused as well.
  const SabrevinOutcome cell = DropAt(t, "01O", 1265, 150);
  EXPECT_FALSE(cell.accepted);
  EXPECT_EQ(PileCodes(t, 11), "");
}

TEST(SabrevinRightClick, ToTheFirstEmptyFreeCell) {
  struct Case {
    const char* name;
    std::map<int, std::string> piles;
    std::string code;
    int cell;  // -1: nothing moves
  };
  // The first free cell is taken, so the card goes to the second. A foundation's top card goes to
  // the first free cell, because the right click does not check where the card lies.
  const Case cases[] = {
      {"top card of a column", {{0, "05S 07H"}, {10, "01D"}}, "07H", 11},
      {"not the top card", {{0, "05S 07H"}}, "05S", -1},
      {"every free cell taken", {{0, "05S 07H"}, {10, "01D"}, {11, "02D"}, {12, "03D"}, {13, "04D"}, {14, "06D"}}, "07H", -1},
      {"top card of a foundation", {{15, "00S 01S"}}, "01S", 10},
  };
  for (const Case& c : cases) {
    SabrevinTable t = Dealt();
    SetPiles(t, WithFillers(c.piles));
    t.UndoList.AddItem(t.MakeUndoRecord());
    // A drag before leaves its run in DragList; the right click must move its one card only.
    t.DragList = {3, Card("05S"), Card("07H"), 0};
    const SabrevinOutcome out = t.ReleaseCard(Card(c.code), 2);
    // The flag is set only when a card moved.
    EXPECT_EQ(out.runAutoMoves, c.cell >= 0) << c.name;
    if (c.cell >= 0) {
      EXPECT_EQ(PileCodes(t, c.cell), c.code) << c.name;
      EXPECT_EQ(t.UndoList.ListCount(), 2) << c.name;
    } else {
      EXPECT_EQ(t.UndoList.ListCount(), 1) << c.name;
    }
  }
}

TEST(SabrevinDoubleClick, FoundationFirstThenColumn) {
  struct Case {
    const char* name;
    std::map<int, std::string> piles;
    std::set<int> empty;
    std::string code;
    int pile;  // where the card ends
  };
  // 00H skips the first foundation, which already holds 00S. 03H goes onto 04H even though 06D
  // lies beneath it. With columns 4 and 6 empty, 09H takes column 4. A card under another, or one
  // with nowhere to fit, stays in column 0.
  const Case cases[] = {
      {"zero to the first empty foundation", {{0, "05S 00H"}, {15, "00S"}}, {}, "00H", 16},
      {"next of its suit", {{0, "05S 03H"}, {17, "00H 01H 02H"}}, {}, "03H", 17},
      {"onto a column", {{0, "05S 03H"}, {1, "06D 04H"}}, {}, "03H", 1},
      {"nine to the first empty column", {{0, "05S 09H"}}, {4, 6}, "09H", 4},
      {"from a free cell", {{10, "03H"}, {1, "04H"}}, {}, "03H", 1},
      {"nowhere to go", {{0, "05S 03H"}}, {}, "03H", 0},
      {"not the top card", {{0, "00H 05S"}}, {}, "00H", 0},
  };
  for (const Case& c : cases) {
    SabrevinTable t = Dealt();
    SetPiles(t, WithFillers(c.piles, c.empty));
    t.DoubleClick(Card(c.code));
    // Dump prints the whole table when the expectation fails.
    EXPECT_EQ(t.CardStack[static_cast<std::size_t>(Card(c.code))], c.pile) << c.name << "\n" << t.Dump();
  }
}

TEST(SabrevinEnd, BlockedOnlyWhenNothingCanMoveAfterTheAutomaticMoves) {
  // Every free cell taken; the 0 of suit O waits in a free cell and goes up to the first
  // foundation, which frees a cell: the table is not blocked.
  SabrevinTable t = Dealt();
  // Every free cell is taken, and 00O sits in the first one.
  SetPiles(t, WithFillers({{10, "00O"}, {11, "03D"}, {12, "05D"}, {13, "07D"}, {14, "09D"}}));
  SabrevinOutcome out = t.AfterMove();
  // The automatic moves take 00O up to the first foundation, which frees a cell, so the table is
  // not blocked.
  EXPECT_EQ(t.CardStack[static_cast<std::size_t>(Card("00O"))], kFirstFoundation);
  EXPECT_NE(out.allDone, kAllDoneBlocked);
  EXPECT_TRUE(out.message.empty());

  // Nothing fits anywhere: blocked, with the notice.
  SabrevinTable u = Dealt();
  // No 0 is among the placed cards, so no foundation can begin, and every free cell is taken.
  SetPiles(u, {{0, "05S"}, {1, "05H"}, {2, "07S"}, {3, "07H"}, {4, "03S"}, {5, "03H"}, {6, "02D"}, {7, "02C"}, {8, "04D"},
               {9, "04C"}, {10, "06D"}, {11, "06C"}, {12, "08D"}, {13, "08C"}, {14, "01S"}});
  out = u.AfterMove();
  EXPECT_EQ(out.allDone, kAllDoneBlocked);
  EXPECT_EQ(out.message, "No more valid moves");
}

TEST(SabrevinEnd, LastCardUpWins) {
  SabrevinTable t = Dealt();
  // Every foundation is full except the first, which lacks only 09S, and 09S is the one card left
  // in a column.
  SetPiles(t, {{15, "00S 01S 02S 03S 04S 05S 06S 07S 08S"}, {16, "00H 01H 02H 03H 04H 05H 06H 07H 08H 09H"},
               {17, "00D 01D 02D 03D 04D 05D 06D 07D 08D 09D"}, {18, "00C 01C 02C 03C 04C 05C 06C 07C 08C 09C"},
               {19, "00O 01O 02O 03O 04O 05O 06O 07O 08O 09O"}, {0, "09S"}});
  EXPECT_EQ(t.DoubleClick(Card("09S")).accepted, true);
  // Once the last card is up, AfterMove reports the win.
  EXPECT_EQ(t.AfterMove().allDone, kAllDoneWon);
}

TEST(SabrevinUndo, UndoAndResetReturnToTheDeal) {
  SabrevinTable t = Dealt(5);
  const std::string deal = t.MakeUndoRecord();
  const int card = t.TopCardOf(0);
  // The right click moves column 0's top card to a free cell, recording a second undo record.
  t.ReleaseCard(card, 2);
  t.AfterMove();
  ASSERT_EQ(t.UndoList.ListCount(), 2);
  t.UndoMove();
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  // The card is back as column 0's fifth card, at 1750 + 4 * 400.
  EXPECT_EQ(t.Labels[static_cast<std::size_t>(card)].Top, 1750 + 4 * 400);
  t.ReleaseCard(t.TopCardOf(1), 2);
  t.ReleaseCard(t.TopCardOf(2), 2);
  t.ResetToDeal();
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  // ResetToDeal restores the deal's state and leaves the undo list empty.
  EXPECT_EQ(t.UndoList.ListCount(), 0);
}

}  // namespace
}  // namespace sabrevin
