/*
 * Checks the fixed board: the grid coordinates of cells, how many chairs and lounge places the
 * layout holds, the table, chair and lounge lists with their reverse indexes, the two-way lookups
 * between tables and their chairs, lounge points, cell-to-row/column numbering and hand slot
 * positions.
 */
#include <gtest/gtest.h>

#include "ondravel/model/board.h"

namespace ondravel {
namespace {

TEST(BoardGeometry, CellsStandOnTheirGrid) {
  const Board board;
  EXPECT_EQ(board.Cells[1].X, 1600);
  EXPECT_EQ(board.Cells[1].Y, 100);
  // Cell 169 lies twelve columns and twelve rows from cell 1, so columns are (10000 − 1600) / 12 =
  // 700 apart and rows (7660 − 100) / 12 = 630 apart.
  EXPECT_EQ(board.Cells[169].X, 10000);
  EXPECT_EQ(board.Cells[169].Y, 7660);
  // Cell 0 and cells outside 1 to 169 read as an empty record or as Nothing instead of failing.
  EXPECT_EQ(board.Cell(0), CellRecord{});
  EXPECT_EQ(board.Cell(182).Kind, Nothing);
  EXPECT_EQ(board.Cell(-5).Kind, Nothing);
}

TEST(BoardGeometry, KindsAndListsFollowTheFixedLayout) {
  const Board board;
  const std::array<int, kTables + 1> tables = {0,   15,  17,  19,  21,  23,  25,  41,  43,  49,  51,  67, 77,
                                               93,  103, 119, 121, 127, 129, 145, 147, 149, 151, 153, 155};
  EXPECT_EQ(board.TableList, tables);
  int chairs = 0, lounge = 0;
  for (int c = 1; c <= NumCells; ++c) {
    chairs += board.Cells[c].Kind == Chair;
    lounge += board.Cells[c].Kind == Lounge;
  }
  EXPECT_EQ(chairs, kChairs);
  EXPECT_EQ(lounge, kLoungePlaces);
  // Grid cells that fall in no kind stay Nothing.
  for (int c : {45, 47, 69, 75, 95, 101, 123, 125}) EXPECT_EQ(board.Cells[c].Kind, Nothing) << c;
  EXPECT_EQ(board.LoungeList[1], 70);
  EXPECT_EQ(board.LoungeList[6], 83);
  EXPECT_EQ(board.LoungeList[20], 113);
  EXPECT_EQ(board.ChairList[1], 2);
  EXPECT_EQ(board.ChairIndex[2], 1);
  EXPECT_EQ(board.TableIndex[15], 1);
  // Every table has its four chairs, and every chair knows its tables back.
  for (int i = 1; i <= kTables; ++i) {
    const int t = board.TableList[i];
    for (int d = 0; d < kDirections; ++d) {
      const int chair = board.TableChairs[t][d];
      ASSERT_GT(chair, 0) << t;
      // A chair lies in direction d from its table and sees the table in direction d ^ 1: chair 16
      // is TableChairs[15][1], and ChairTables[16][0] is 15.
      EXPECT_EQ(board.ChairTables[chair][d ^ 1], t) << chair;
    }
  }
}

TEST(BoardGeometry, ChairsAndTablesLookEachOtherUp) {
  const Board board;
  EXPECT_EQ(board.ChairTables[16], (std::array<int, 4>{15, 17, 0, 0}));
  EXPECT_EQ(board.ChairTables[2], (std::array<int, 4>{0, 0, 0, 15}));
  EXPECT_EQ(board.TableChairs[15], (std::array<int, 4>{14, 16, 2, 28}));
}

TEST(BoardGeometry, LoungePlacesAndTheirPoints) {
  const Board board;
  EXPECT_EQ(board.LoungeIndex[83], 6);
  EXPECT_EQ(LoungePoints()[6], -2);
  EXPECT_EQ(board.LoungeIndex[113], 20);
  EXPECT_EQ(LoungePoints()[20], -14);
  // The lounge points rise from 1 to 5 for the first five places, then turn negative and fall in
  // steps of 2 from -2 and -4 onwards.
  const std::array<int, 21> points = {0, 1, 2, 3, 4, 5, -2, -4, -6, -8, -10, -4, -6, -8, -10, -12, -6, -8, -10, -12, -14};
  EXPECT_EQ(LoungePoints(), points);
}

TEST(BoardGeometry, CellToRowCol) {
  struct Case {
    int cell, row, col;
  };
  // Cells are numbered row by row across a 13-column grid: cell 14 starts row 2, and cell 85 is
  // row 7, column 7, (7 − 1) × 13 + 7.
  for (const Case& c : {Case{1, 1, 1}, Case{13, 1, 13}, Case{14, 2, 1}, Case{169, 13, 13}, Case{85, 7, 7}}) {
    const RowCol rc = CellToRowCol(c.cell);
    EXPECT_EQ(rc.row, c.row) << c.cell;
    EXPECT_EQ(rc.col, c.col) << c.cell;
  }
}

TEST(BoardGeometry, HandSlotPositions) {
  EXPECT_EQ(HandSlotPosition(0).X, 100);
  EXPECT_EQ(HandSlotPosition(0).Y, 515);
  // Slot 9 lies four rows of 630 twips below slot 0, 515 + 4 × 630 = 3035.
  EXPECT_EQ(HandSlotPosition(9).X, 730);
  EXPECT_EQ(HandSlotPosition(9).Y, 3035);
  // Slots from 10 upwards form the second hand, further down, starting at Y 4200.
  EXPECT_EQ(HandSlotPosition(10).Y, 4200);
  EXPECT_EQ(HandSlotPosition(17).X, 730);
  EXPECT_EQ(HandSlotPosition(17).Y, 5460);
}

}  // namespace
}  // namespace ondravel
