/*
 * Tests dealing, shuffling and table layout. A FixedRandom generator pins the draws, so each deal
 * can be repeated and compared with a fixed card order. DrawShuffleKeys and ApplyZeroRule are run
 * directly against List2, the list of six-character key-plus-card items the shuffle sorts. The
 * deal tests check the piles, the markers, the label positions and the single undo record that
 * DealCards leaves. The layout tests check what ArrangeCards gives at scales 1, 1.5 and 0.01.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/testing/positions.h"

namespace numberdeck {
namespace {

using platform::testing::FixedRandom;

// Copies the list's items so that two lists can be compared with EXPECT_NE.
std::vector<std::string> Items(const platform::StringList& list) { return list.Items(); }

TEST(DealTest, PinnedDeal) {
  FreeCellTable t;
  auto random = FixedRandom(1);
  t.DealCards(random);
  std::string order;
  // Joins the card numbers of the deal, as CardOrder lists them, with a space after each.
  for (const auto& item : t.CardOrder.Items()) order += item + " ";
  // A change to the shuffle, the zero rule or the generator shows here.
  EXPECT_EQ(order,
            "48 20 29 49 09 00 38 17 23 41 30 36 19 11 33 12 27 42 14 31 13 26 46 02 22 "
            "04 28 21 40 08 34 16 24 32 37 44 05 25 10 18 15 06 03 47 35 01 43 07 45 39 ");
}

TEST(DealTest, ShuffleKeysSortWithEqualKeysByCardNumber) {
  FreeCellTable t;
  auto random = FixedRandom(7);
  // Each List2 item is a four-digit key followed by a two-digit card number. Because the items
  // sort as strings, equal keys end up ordered by card number.
  t.DrawShuffleKeys(random);
  ASSERT_EQ(t.List2.ListCount(), kCards);
  std::set<int> cards;
  int ties = 0;
  for (int i = 0; i < kCards; ++i) {
    const std::string& item = t.List2.List(i);
    ASSERT_EQ(item.size(), 6u) << item;
    // Keys stay below 998.
    EXPECT_LT(std::stoi(item.substr(0, 4)), 998) << item;
    cards.insert(std::stoi(item.substr(4)));
    if (i > 0) {
      const std::string& before = t.List2.List(i - 1);
      ASSERT_LE(before, item);
      if (before.substr(0, 4) == item.substr(0, 4)) {
        ++ties;
        EXPECT_LT(std::stoi(before.substr(4)), std::stoi(item.substr(4)));
      }
    }
  }
  // Each of the 50 cards appears once, whatever the keys.
  EXPECT_EQ(cards.size(), 50u);
  // Without at least one tie, the equal-key check above would never run.
  EXPECT_GT(ties, 0) << "the pinned seed should draw at least one pair of equal keys";
}

TEST(DealTest, ReseedingWithAnUnchangedClockDoesNotRepeatTheDeal) {
  FreeCellTable a;
  FreeCellTable b;
  // Both tables draw from the same generator, so the second shuffle gets the generator's later
  // draws and must come out different.
  auto random = FixedRandom(7);
  a.ShuffleCards(random);
  b.ShuffleCards(random);
  EXPECT_NE(Items(a.CardOrder), Items(b.CardOrder));
}

struct ZeroCase {
  const char* name;
  std::vector<std::string> before;  // last column, bottom to top (card numbers)
  std::vector<std::string> after;
};

// Card numbers ending in 0 are the 0s (30 is 00C, 20 is 00D). A 0 on top moves to the bottom and
// the rest of the column moves up one. With 20 under 30, only the 30 moves, which leaves 20 on top
// over a 0 at the bottom.
TEST(DealTest, ZeroRule) {
  const std::vector<ZeroCase> cases = {
      {"a 0 on top goes to the bottom", {"05", "13", "27", "48", "30"}, {"30", "05", "13", "27", "48"}},
      {"two 0s on top: the lower one ends on top", {"05", "13", "27", "20", "30"}, {"30", "05", "13", "27", "20"}},
      {"a 0 lower down stays", {"05", "10", "27", "48", "33"}, {"05", "10", "27", "48", "33"}},
  };
  for (const auto& c : cases) {
    FreeCellTable t;
    // 45 filler cards that are no 0s, then the column under test at list positions 45-49.
    for (int i = 0; i < 45; ++i) t.List2.AddItem("0000" + TwoDigits(i % 9 + 1), i);
    // The column under test gets key 0999 and fills list positions 45 to 49, bottom to top.
    for (int i = 0; i < 5; ++i) t.List2.AddItem("0999" + c.before[static_cast<std::size_t>(i)], 45 + i);
    t.ApplyZeroRule();
    std::vector<std::string> column;
    // Drops the four-digit key, keeping only the card numbers.
    for (int i = 45; i < 50; ++i) column.push_back(t.List2.List(i).substr(4));
    EXPECT_EQ(column, c.after) << c.name;
  }
}

// Runs 200 deals from seed 3. A column may end on a 0 only when its bottom card is a 0 as well, as
// in the two-0 case above.
TEST(DealTest, NoColumnEndsOnAZeroUnlessItsBottomIsOneToo) {
  auto random = FixedRandom(3);
  for (int deal = 0; deal < 200; ++deal) {
    FreeCellTable t;
    t.DealCards(random);
    for (int k = 0; k < kColumns; ++k) {
      if (t.CardValue(t.TopCardOf(k)) == 0) {
        EXPECT_EQ(t.CardValue(std::stoi(t.Stacks[k].List(0))), 0) << "deal " << deal << "\n" << t.Dump();
      }
    }
  }
}

TEST(DealTest, PilesMarkersAndPositionsOfADeal) {
  FreeCellTable t;
  auto random = FixedRandom(1);
  const Outcome out = t.DealCards(random);
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundShuffle});
  EXPECT_TRUE(out.Has(StepKind::LayOutAll));

  for (int k = 0; k < kColumns; ++k) {
    ASSERT_EQ(t.Stacks[k].ListCount(), 5) << k;
    // At scale 1, columns start at x 40 and stand 475 apart, which is a card width of 400 plus 75.
    const int x = 40 + 475 * k;
    for (int j = 0; j < 5; ++j) {
      const int c = std::stoi(t.Stacks[k].List(j));
      // Column k takes CardOrder items 5k to 5k+4, bottom to top.
      EXPECT_EQ(t.Stacks[k].List(j), t.CardOrder.List(5 * k + j));
      EXPECT_EQ(t.CardStack[c], k);
      EXPECT_EQ(t.Labels[c].Left, x);
      // Rows start at 575 and step by one card height, 375.
      EXPECT_EQ(t.Labels[c].Top, 575 + 375 * j);
      EXPECT_TRUE(t.Labels[c].Visible);
    }
    // Each column has a base marker label whose CardStack entry names the column and which sits at
    // the column's top-left.
    const int m = kFirstColumnMarker + k;
    EXPECT_EQ(t.CardStack[m], k);
    EXPECT_EQ(t.LabelLeft[m], x);
    EXPECT_EQ(t.LabelTop[m], 575);
    // The base marker lies behind the column's cards.
    EXPECT_LT(t.Labels[m].ZOrder, t.Labels[std::stoi(t.Stacks[k].List(0))].ZOrder);
  }
  // The x positions of the five free-cell markers and the five foundation markers, all on row 100.
  const int cells[] = {40, 455, 870, 1285, 1700};
  const int foundations[] = {2564, 3002, 3440, 3878, 4315};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.LabelLeft[kFirstCellMarker + k], cells[k]);
    EXPECT_EQ(t.LabelLeft[kFirstFoundationMarker + k], foundations[k]);
    EXPECT_EQ(t.LabelTop[kFirstCellMarker + k], 100);
    EXPECT_EQ(t.LabelTop[kFirstFoundationMarker + k], 100);
    EXPECT_EQ(t.CardStack[kFirstCellMarker + k], kFirstCell + k);
    EXPECT_EQ(t.CardStack[kFirstFoundationMarker + k], kFirstFoundation + k);
    EXPECT_EQ(t.Stacks[kFirstCell + k].ListCount(), 0);
    EXPECT_EQ(t.Stacks[kFirstFoundation + k].ListCount(), 0);
  }
  // A deal leaves exactly one undo record, which matches the new table.
  ASSERT_EQ(t.UndoList.ListCount(), 1);
  EXPECT_EQ(t.UndoList.List(0), t.MakeUndoRecord());
}

TEST(DealTest, ANewDealForgetsTheLastGame) {
  FreeCellTable t = testing::LaidOutTable();
  testing::SetPiles(t, {{15, "00S 01S"}, {0, "05H"}});
  // Stale records that the new deal must discard.
  t.UndoList.AddItem("old");
  t.UndoList.AddItem("older");
  auto random = FixedRandom(9);
  t.DealCards(random);
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  int onTable = 0;
  for (int k = 0; k < kPiles; ++k) onTable += t.Stacks[k].ListCount();
  // All 50 cards are back on the table, including the two that had been on a foundation.
  EXPECT_EQ(onTable, 50);
  for (int c = 0; c < kCards; ++c) {
    // Every card has its default look again: border style 1 and no underline.
    EXPECT_EQ(t.Labels[c].BorderStyle, 1) << c;
    EXPECT_FALSE(t.Labels[c].FontUnderline) << c;
  }
}

TEST(LayoutTest, ScaleOneAndOneAndAHalf) {
  FreeCellTable t = testing::LaidOutTable();
  EXPECT_EQ(t.CardWidth, 400);
  EXPECT_EQ(t.CardHeight, 375);
  EXPECT_EQ(t.CardFontSize, 12);
  EXPECT_EQ(t.TableWidth(), 4815);
  EXPECT_EQ(t.StackLeft[1], 515);
  EXPECT_EQ(t.StackTop[0], 575);

  // At 1.5 the sizes and places scale with the fraction dropped: 375 becomes 562, 575 becomes 862
  // and 515 becomes 772. Column 0's left stays 40 while cell 0 moves from 40 to 60.
  t.ArrangeCards(1.5);
  EXPECT_EQ(t.CardWidth, 600);
  EXPECT_EQ(t.CardHeight, 562);
  EXPECT_EQ(t.RowStep, 562);
  EXPECT_EQ(t.CardFontSize, 19);
  EXPECT_EQ(t.StackLeft[0], 40);
  EXPECT_EQ(t.StackLeft[1], 772);
  EXPECT_EQ(t.StackTop[0], 862);
  EXPECT_EQ(t.StackLeft[10], 60);
  EXPECT_EQ(t.StackTop[10], 100);
  EXPECT_EQ(t.TableWidth(), 7172);
  // The second card of column 1 lies one scaled row (562) below the column top.
  const int second = std::stoi(t.Stacks[1].List(1));
  EXPECT_EQ(t.Labels[second].Left, 772);
  EXPECT_EQ(t.Labels[second].Top, 862 + 562);
  EXPECT_EQ(t.Labels[kFirstColumnMarker + 1].Left, 772);
  EXPECT_EQ(t.Labels[kFirstCellMarker].Left, 60);
  // Every label, card or marker, stays visible and takes the scaled width.
  for (const auto& label : t.Labels) {
    EXPECT_TRUE(label.Visible);
    EXPECT_EQ(label.Width, 600);
  }
}

TEST(LayoutTest, ANewDealAfterScalingIsLaidOnTheScaledPlaces) {
  FreeCellTable t = testing::LaidOutTable();
  // The deal after scaling puts cards on the scaled places, and a following ArrangeCards(1.0)
  // leaves column 1's bottom card at 772, 862.
  t.ArrangeCards(1.5);
  auto random = FixedRandom(5);
  t.DealCards(random);
  t.ArrangeCards(1.0);
  const int c = std::stoi(t.Stacks[1].List(0));
  EXPECT_EQ(t.Labels[c].Left, 772);
  EXPECT_EQ(t.Labels[c].Top, 862);
}

TEST(LayoutTest, ATinyScaleKeepsAFontSize) {
  FreeCellTable t = testing::LaidOutTable();
  // Even a very small scale leaves a font size of at least 1.
  t.ArrangeCards(0.01);
  EXPECT_GE(t.CardFontSize, 1);
}

}  // namespace
}  // namespace numberdeck
