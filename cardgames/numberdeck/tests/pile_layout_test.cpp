/*
 * Tests of PileLayout, the table that gives each of the piles a role, and of the mapping between
 * piles and their place-marker labels. They also test the freecell predicates that decide whether
 * a card fits a column or a foundation and whether a cell takes a card.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numberdeck/freecell/rules.h"
#include "numberdeck/pile_layout.h"
#include "numberdeck/testing/positions.h"

namespace numberdeck {
namespace {

using testing::Card;
using testing::SetPiles;

TEST(PileLayoutTest, RolesAndMarkers) {
  const PileLayout freeCell = PileLayout::FreeCell();
  EXPECT_EQ(freeCell.PilesOf(PileRole::kCell), (std::vector<int>{10, 11, 12, 13, 14}));
  EXPECT_EQ(freeCell.Count(PileRole::kColumn), 10);
  EXPECT_EQ(freeCell.RoleOf(19), PileRole::kFoundation);
  // Pile 20 lies past the layout's last foundation, so its role is kUnused.
  EXPECT_EQ(freeCell.RoleOf(20), PileRole::kUnused);

  // A Klondike table: eight columns, the stock on pile 10, foundations 15-19.
  const PileLayout klondike = PileLayout::Of({{PileRole::kColumn, 8},
                                              {PileRole::kUnused, 2},
                                              {PileRole::kStock, 1},
                                              {PileRole::kUnused, 4},
                                              {PileRole::kFoundation, 5}});
  EXPECT_EQ(klondike.PilesOf(PileRole::kStock), std::vector<int>{10});
  EXPECT_EQ(klondike.PilesOf(PileRole::kFoundation), (std::vector<int>{15, 16, 17, 18, 19}));
  EXPECT_EQ(klondike.Count(PileRole::kCell), 0);

  // MarkerOfPile and PileOfMarker undo each other for every pile. Columns start at marker 60 and
  // pile 10 maps to 50, so pile 19 is 59, and 49 is no marker (-1).
  for (int p = 0; p < kPiles; ++p) EXPECT_EQ(PileOfMarker(MarkerOfPile(p)), p);
  EXPECT_EQ(MarkerOfPile(0), 60);
  EXPECT_EQ(MarkerOfPile(10), 50);
  EXPECT_EQ(MarkerOfPile(19), 59);
  EXPECT_EQ(PileOfMarker(49), -1);
}

TEST(FreeCellRulesTest, OnePredicateAPileRole) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "05H"}, {1, "03S"}, {10, "04H"}, {15, "00S 01S 02S"}});
  // A card fits on the next higher card of its own suit only: 04H on 05H, but not 04S on 05H nor
  // 03H on 05H.
  EXPECT_TRUE(freecell::FitsOnColumn(t, Card("04H"), Card("05H")));
  EXPECT_FALSE(freecell::FitsOnColumn(t, Card("04S"), Card("05H")));
  EXPECT_FALSE(freecell::FitsOnColumn(t, Card("03H"), Card("05H")));
  // An empty column's base marker takes a 9 of any suit.
  EXPECT_TRUE(freecell::FitsOnColumn(t, Card("09D"), MarkerOfPile(5)));
  EXPECT_FALSE(freecell::FitsOnColumn(t, Card("08D"), MarkerOfPile(5)));

  // Foundation 15 holds "00S 01S 02S", so it takes 03S next and not 04S. The empty foundation 16
  // takes only a 0.
  EXPECT_TRUE(freecell::FitsOnFoundation(t, Card("03S"), 15));
  EXPECT_FALSE(freecell::FitsOnFoundation(t, Card("04S"), 15));
  EXPECT_TRUE(freecell::FitsOnFoundation(t, Card("00H"), 16));
  EXPECT_FALSE(freecell::FitsOnFoundation(t, Card("01H"), 16));

  // Empty cell 11 takes with 1 but not with 2; cell 10, which holds 04H, refuses even with 1.
  EXPECT_TRUE(freecell::CellTakes(t, 11, 1));
  EXPECT_FALSE(freecell::CellTakes(t, 11, 2));
  EXPECT_FALSE(freecell::CellTakes(t, 10, 1));
}

}  // namespace
}  // namespace numberdeck
