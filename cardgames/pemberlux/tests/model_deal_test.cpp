/*
 * Tests the Klondike deal, the layout geometry and stock stepping, on tables built directly or
 * through StartedTable. It checks where DealCards puts each card of CardOrder and pins the deal
 * for seed 1. It checks label positions at scales 1 and 1.25 and the spacing of face-down cards in
 * a column. It checks how StockForward and StockBack cycle the stock through its end-of-pass item.
 */
#include <gtest/gtest.h>

#include "klondike_fixture.h"

namespace pemberlux {
namespace {

using testing::PileCodes;
using testing::StartedTable;

TEST(KlondikeDeal, ShapesTheColumnsAndTheStock) {
  KlondikeTable t;
  auto random = platform::testing::FixedRandom(7);
  const Outcome dealt = t.DealCards(random);
  EXPECT_EQ(dealt.Sounds(), std::vector<std::string>{"_shuf.wav"});
  EXPECT_EQ(t.Stacks[0].ListCount(), 0);
  // Column c holds c cards and only its top one is face up.
  for (int c = 1; c <= 7; ++c) {
    ASSERT_EQ(t.Stacks[c].ListCount(), c) << c;
    for (int j = 0; j < c; ++j) {
      const int card = std::stoi(t.Stacks[c].List(j));
      EXPECT_EQ(t.FaceUp[card], j == c - 1) << "column " << c << " item " << j;
      // The columns take consecutive slices of CardOrder: column 3 starts at 3*2/2 = 3, after the
      // 1 + 2 cards of columns 1 and 2.
      EXPECT_EQ(card, std::stoi(t.CardOrder.List(c * (c - 1) / 2 + j))) << "deal order";
    }
  }
  // The columns use 1+2+...+7 = 28 cards, so the stock holds the other 22 plus the end-of-pass
  // item "..." last, 23 items before any StockForward.
  ASSERT_EQ(t.Stacks[10].ListCount(), 23);
  EXPECT_EQ(t.Stacks[10].List(22), "...");
  for (int k = 28; k < 50; ++k) EXPECT_EQ(t.Stacks[10].List(k - 28), t.CardOrder.List(k));
  // Piles 11 to 19 start empty.
  for (int p = 11; p < 20; ++p) EXPECT_EQ(t.Stacks[p].ListCount(), 0) << p;
  EXPECT_TRUE(t.UndoList.Items().empty());
}

TEST(KlondikeDeal, PinnedDeal) {
  // A change to the shuffle shows here first.
  const KlondikeTable t = StartedTable(1);
  // Columns 1, 3 and 7 for seed 1, with "-" marking face-down cards.
  EXPECT_EQ(PileCodes(t, 1) + " | " + PileCodes(t, 3) + " | " + PileCodes(t, 7),
            "08O | -09O -09S 08C | -06D -06O -02S -02D -04S -08D 01D");
  EXPECT_EQ(t.CardOrder.List(49), "39");
}

TEST(KlondikeDeal, GeometryAtDesignSize) {
  const KlondikeTable t = StartedTable();
  EXPECT_EQ(t.CardFontSize, 13);
  EXPECT_EQ(t.StackLeft[1] - t.StackLeft[0], 480);
  EXPECT_EQ(t.StackTop[3], 700);
  EXPECT_EQ(t.LabelLeft[59], 3400);
  EXPECT_EQ(t.LabelLeft[58], 2958);
  EXPECT_EQ(t.LabelLeft[55], 1632);
  EXPECT_EQ(t.LabelLeft[50], 40);
  EXPECT_EQ(t.LabelTop[50], 100);
  EXPECT_EQ(t.TableWidth(), 3400 + 405 + 100);
}

TEST(KlondikeDeal, ColumnsStackFaceDownCardsAThirdOfARowApart) {
  KlondikeTable t = StartedTable();
  testing::SetPiles(t, {{2, "-00S -01S -02S 05H 04H"}});
  std::vector<int> gaps;
  for (int j = 1; j < 5; ++j) {
    gaps.push_back(t.Labels[std::stoi(t.Stacks[2].List(j))].Top - t.Labels[std::stoi(t.Stacks[2].List(j - 1))].Top);
  }
  // Face-down cards sit 125 apart, a third of the 375 gap before the face-up card.
  EXPECT_EQ(gaps, (std::vector<int>{125, 125, 125, 375}));
}

TEST(KlondikeDeal, ScalingRescalesEveryDistance) {
  KlondikeTable t = StartedTable();
  t.ArrangeCards(1.25);
  // 375 * 1.25 = 468.75 gives the row step of 469 below; 3400 * 1.25 = 4250 and 40 * 1.25 = 50
  // give the label lefts.
  EXPECT_EQ(t.CardWidth, 506);  // 506.25
  EXPECT_EQ(t.RowStep, 469);    // 468.75
  EXPECT_EQ(t.StackLeft[0], 50);
  EXPECT_EQ(t.StackTop[0], 875);
  EXPECT_EQ(t.LabelLeft[59], 4250);
  EXPECT_EQ(t.LabelLeft[50], 50);
}

// Before this test's presses, start-up already shows CardOrder[49]. The 21 presses in the loop
// show 48 down to 28. The 22nd lands on marker 50 with caption "...", one step for that label. The
// next press starts again at 49.
TEST(KlondikeStock, TwentyTwoPressesEndOnTheMarkerAndTheNextStartsAgain) {
  KlondikeTable t = StartedTable();
  // The start-up's step shows the last card of the deal order.
  EXPECT_EQ(t.ShownStockCard(), std::stoi(t.CardOrder.List(49)));
  EXPECT_EQ(t.Stacks[10].List(0), "...");
  for (int k = 48; k >= 28; --k) {
    t.StockForward();
    ASSERT_EQ(t.ShownStockCard(), std::stoi(t.CardOrder.List(k))) << k;
    EXPECT_TRUE(t.Labels[t.ShownStockCard()].Visible);
  }
  const Outcome end = t.StockForward();
  EXPECT_EQ(t.ShownStockCard(), -1);
  EXPECT_EQ(t.StockCaption, "...");
  EXPECT_TRUE(t.Labels[50].Visible);
  ASSERT_EQ(end.steps.size(), 1u);
  EXPECT_EQ(end.steps[0].card, 50);
  t.StockForward();
  EXPECT_EQ(t.ShownStockCard(), std::stoi(t.CardOrder.List(49)));
}

// A step forward and a step back cancel in either order, leaving pile 10 item for item as before.
TEST(KlondikeStock, ForwardThenBackRestoresTheOrder) {
  KlondikeTable t = StartedTable();
  for (int i = 0; i < 5; ++i) t.StockForward();
  const auto before = t.Stacks[10];
  t.StockForward();
  t.StockBack();
  EXPECT_EQ(t.Stacks[10], before);
  t.StockBack();
  t.StockForward();
  EXPECT_EQ(t.Stacks[10], before);
}

TEST(KlondikeStock, AUsedUpStockShowsX) {
  KlondikeTable t = StartedTable();
  testing::SetPiles(t, {{1, "05S"}});
  // With only the end-of-pass item left, both directions turn the caption to "X" and leave the
  // item in place.
  for (auto step : {&KlondikeTable::StockForward, &KlondikeTable::StockBack}) {
    t.StockCaption = "...";
    (t.*step)();
    EXPECT_EQ(t.StockCaption, "X");
    EXPECT_TRUE(t.Labels[50].Visible);
    EXPECT_EQ(t.Stacks[10].Items(), std::vector<std::string>{"..."});
  }
}

}  // namespace
}  // namespace pemberlux
