#include <gtest/gtest.h>

#include "hestovar/model/editing.h"
#include "hestovar/model/puzzle_file.h"
#include "model_fixture.h"

namespace hestovar {
namespace {

using testing::SetRows;
using testing::Value;

TEST(CellFromPoint, EdgesBelongToTheCellBeforeThem) {
  Board board;
  struct Case {
    double x, y;
    CellPos cell;
  } cases[] = {
      {30, 30, {}},                 // the first cell's corner is outside it
      {31, 31, {1, 1}},             //
      {840, 840, {1, 1}},           // right and bottom edges are the cell's own
      {841, 840, {1, 2}},           //
      {5700, 5700, {7, 7}},         // the last cell's far corner
      {5701, 100, {}},              // beyond the last column
      {100, 5701, {}},              // below the last row
      {15, 400, {}},                // the margin
  };
  for (const Case& c : cases) EXPECT_EQ(CellFromPoint(board, c.x, c.y), c.cell) << c.x << "," << c.y;
}

// A puzzle whose solution and givens are known: the shipped file's first record with a few of
// its cells as a test needs them.
class EditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PuzzleRecord record;
    record.title = "t";
    // Given: 1S at (1,1) and a heart mark at (1,3); everything else open; solution: a full valid
    // grid is not needed for placement, only for the absent cards, so it stays unknown.
    record.grid[CellIndex(1, 1)] = Value("1S");
    record.grid[CellIndex(1, 3)] = Value("?H");
    ApplyPuzzle(board, record);
  }
  PlaceOutcome Place(const std::string& card, CellPos cell) {
    edit.SelectedCard = card;
    return edit.PlaceSelected(board, cell);
  }
  int At(int r, int c) const { return board.Grid[CellIndex(r, c)]; }

  Board board;
  Editing edit;
};

TEST_F(EditingTest, PlacementTable) {
  // Cell (1,2) lies between a spade and a heart mark: its initial candidates hold no spade or heart.
  EXPECT_EQ(Place("", {2, 2}), PlaceOutcome::Ignored);        // nothing picked
  EXPECT_EQ(Place("XX", {2, 2}), PlaceOutcome::Ignored);      // not a card
  EXPECT_EQ(Place("5D", {1, 1}), PlaceOutcome::Ignored);      // a given card
  EXPECT_EQ(Place("5H", {1, 2}), PlaceOutcome::Ignored);      // suit the cell never allowed
  EXPECT_EQ(Place("5D", {1, 2}), PlaceOutcome::Placed);
  EXPECT_EQ(At(1, 2), Value("5D"));
  EXPECT_EQ(edit.SelectedCard, "");
  EXPECT_EQ(Place("7C", {1, 2}), PlaceOutcome::Ignored);      // another suit over a card
  EXPECT_EQ(Place("9D", {1, 2}), PlaceOutcome::Placed);       // same suit replaces it
  EXPECT_EQ(At(1, 2), Value("9D"));
  EXPECT_EQ(edit.UndoList().size(), 3u);
  EXPECT_EQ(Place("2S", {1, 3}), PlaceOutcome::Placed);       // a given suit mark does not block
  EXPECT_EQ(At(1, 3), Value("2S"));
}

TEST_F(EditingTest, RightButtonEmptiesGivensWhichOnlyUndoRestores) {
  EXPECT_FALSE(edit.ClearCell(board, {4, 4}));
  EXPECT_TRUE(edit.ClearCell(board, {1, 1}));
  EXPECT_EQ(At(1, 1), kEmpty);
  EXPECT_EQ(Place("1S", {1, 1}), PlaceOutcome::Ignored);
  EXPECT_EQ(edit.UndoLast(board), (CellPos{1, 1}));
  EXPECT_EQ(At(1, 1), Value("1S"));
  EXPECT_EQ(edit.UndoLast(board), CellPos{});
}

TEST_F(EditingTest, ReplacingACardTakesTwoUndos) {
  Place("5D", {1, 2});
  Place("9D", {1, 2});
  EXPECT_EQ(edit.UndoList().front(), (UndoEntry{1, 2, kEmpty}));
  edit.UndoLast(board);
  EXPECT_EQ(At(1, 2), kEmpty);
  edit.UndoLast(board);
  EXPECT_EQ(At(1, 2), Value("5D"));
  edit.UndoLast(board);
  EXPECT_EQ(At(1, 2), kEmpty);
  EXPECT_TRUE(edit.UndoList().empty());
}

TEST_F(EditingTest, StatusTextShowsCardsGivensAndInitialCandidates) {
  EXPECT_EQ(CellStatusText(board, {1, 1}), " Cell 1, Fixed=1S");
  EXPECT_EQ(CellStatusText(board, {1, 3}), " Cell 3, Fixed= H");
  const std::string initial = board.InitialOptions(1, 2);
  Place("5D", {1, 4});
  EXPECT_EQ(CellStatusText(board, {1, 4}), " Cell 4, Card=5D");
  // The initial candidates, not the current ones.
  EXPECT_EQ(CellStatusText(board, {1, 2}), " Cell 2, Options=" + initial);
  EXPECT_EQ(CellStatusText(board, {}), "");
}

TEST(Editing, TheLastCorrectCardIsDone) {
  Board board;
  const PuzzleLoadResult loaded = LoadPuzzle(std::string(SUITE_TEST_DATA_DIRS) + "/" + kDefaultPuzzleFile, 1);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  ApplyPuzzle(board, loaded.record);
  Editing edit;
  PlaceOutcome last = PlaceOutcome::Ignored;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      if (board.Grid[CellIndex(r, c)] != kEmpty) continue;
      EXPECT_NE(last, PlaceOutcome::Done);
      edit.SelectedCard = ShortName(board.Solution[CellIndex(r, c)]);
      last = edit.PlaceSelected(board, {r, c});
    }
  }
  EXPECT_EQ(last, PlaceOutcome::Done);
}

}  // namespace
}  // namespace hestovar
