#include <gtest/gtest.h>

#include "hestovar/model/board.h"
#include "model_fixture.h"

namespace hestovar {
namespace {

using testing::SetRows;
using testing::Value;

TEST(CardTables, NamesSymbolsAndLookup) {
  Board board;
  EXPECT_EQ(board.CardName(1), "01S");
  EXPECT_EQ(board.CardName(39), "10D");
  EXPECT_EQ(board.CardName(52), "13C");
  EXPECT_EQ(board.CardName(-1), "00S");
  EXPECT_EQ(board.CardName(-4), "00C");
  EXPECT_EQ(board.CardName(0), "");
  EXPECT_EQ(ShortName(1), "1S");
  EXPECT_EQ(ShortName(39), "TD");
  EXPECT_EQ(ShortName(52), "KC");
  EXPECT_EQ(NumSym(-1), "?");
  EXPECT_EQ(NumSym(0), " ");
  EXPECT_EQ(CardIndex("TD"), 39);
  EXPECT_EQ(CardIndex("KC"), 52);
  EXPECT_EQ(CardIndex("ZZ"), -1);
  EXPECT_EQ(SuitIndex("D"), 2);
  EXPECT_EQ(SuitIndex("X"), -1);
  EXPECT_EQ(CandidateText(CardBit(1) | CardBit(6) | CardBit(39)), " 1S 2H TD");
}

// Row 2, column 2 of this grid sees KS on its left, an empty cell above, a heart mark below and
// 1D on its right; its row holds KS, 1D and 7C, its column 5H.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRows(board, {".. .. .. ..",  //
                    "KS .. 1D 7C",  //
                    ".. ?H .. ..",  //
                    ".. 5H .. .."});
  }
  Board board;
};

TEST_F(RulesTest, ForbiddenNumbersListNeighboursRowAndColumn) {
  // King forbids Q, K and A; ace forbids K, A and 2; the mark adds no number.
  EXPECT_EQ(board.ForbiddenNumbers(2, 2), " 13, 1, 12, 1, 2, 13, 5, 13, 1, 7,");
  // Neighbours outside the grid and empty ones add nothing.
  EXPECT_EQ(board.ForbiddenNumbers(1, 1), " 13, 1, 12, 13,");
}

TEST_F(RulesTest, ForbiddenSuitsListLeftUpRightDownAndMarks) {
  EXPECT_EQ(board.ForbiddenSuits(2, 2), "SDH");
  board.MarkUnusedCards();
  // An empty cell reads "X" once the cards are marked, which forbids no suit.
  EXPECT_EQ(board.ForbiddenSuits(2, 2), "SXDH");
}

TEST_F(RulesTest, CandidatesFollowTheRulesInCardOrder) {
  board.GetOptions(false);
  EXPECT_EQ(board.Options(2, 2), " 3C 4C 6C 8C 9C TC JC");
  // The suit mark's own cell: all suits its neighbours allow (5H below forbids H, 4 and 6).
  EXPECT_EQ(board.Options(3, 2), " 1S 1C 2S 2D 2C 3S 3D 3C 7S 7D 8S 8D 8C 9S 9D 9C TS TD TC JS JD JC QS QD QC KD KC");
  EXPECT_EQ(board.Options(2, 1), "");
}

TEST(GetOptions, CandidatesAreThePoolCardsTheForbiddenTextsLeave) {
  auto random = testing::FixedRandom(12);
  for (int round = 0; round < 40; ++round) {
    Board board;
    board.NRows = 3 + random.Below(7);
    board.NCols = 3 + random.Below(7);
    for (int r = 1; r <= board.NRows; ++r) {
      for (int c = 1; c <= board.NCols; ++c) {
        const int roll = random.Below(6);
        board.Grid[CellIndex(r, c)] = roll < 3 ? kEmpty : roll < 5 ? 1 + random.Below(kDeckSize) : -1 - random.Below(4);
      }
    }
    if (round % 2 == 1) {
      for (int i = 0; i < kCellSlots; ++i) board.Solution[i] = 1 + i % 40;
      board.MarkUnusedCards();
    }
    board.GetOptions(false);
    const testing::OptionTexts expected = testing::PlainOptions(board);
    for (int r = 1; r <= board.NRows; ++r) {
      for (int c = 1; c <= board.NCols; ++c) {
        ASSERT_EQ(board.Options(r, c), expected[static_cast<std::size_t>(CellIndex(r, c))])
            << round << ": " << r << "," << c;
      }
    }
  }
}

TEST_F(RulesTest, RemainingListsHoldThePoolByTextOrder) {
  board.GetOptions(true);
  EXPECT_EQ(board.Remain[0],
            (std::vector<std::string>{"1S", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "JS", "QS", "TS"}));
  EXPECT_EQ(board.Remain[2].size(), 12u);
  EXPECT_EQ(board.Remain[3].size(), 12u);
  EXPECT_EQ(board.Remain[1].size(), 12u);
}

TEST(MarkUnusedCards, AbsentCardsLeaveEveryList) {
  Board board;
  SetRows(board, {"1S .. ..", ".. .. ..", ".. .. .."});
  const std::vector<int> solution = {Value("1S"), Value("3H"), Value("5D"), Value("4D"), Value("6S"),
                                     Value("8H"), Value("7H"), Value("9D"), Value("JS")};
  for (int k = 0; k < 9; ++k) board.Solution[CellIndex(k / 3 + 1, k % 3 + 1)] = solution[static_cast<std::size_t>(k)];
  board.MarkUnusedCards();
  EXPECT_EQ(board.CardName(0), "00X");
  EXPECT_EQ(board.CardName(Value("KC")), "00X");
  EXPECT_EQ(board.CardName(Value("JS")), "11S");
  board.GetOptions(true);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(board.Options(r, c).find("KC"), std::string::npos);
  }
  EXPECT_EQ(board.Remain[0], (std::vector<std::string>{"6S", "JS"}));
  // A grid cell holding an absent card reads as number 0.
  board.Grid[CellIndex(2, 2)] = Value("KC");
  EXPECT_EQ(board.CellNumber(2, 2), 0);
  EXPECT_EQ(board.CellSuit(2, 2), "X");
}

TEST(MarkUnusedCards, UnknownSolutionWithholdsNoCard) {
  Board board;
  SetRows(board, {".. ..", ".. .."});
  board.MarkUnusedCards();
  EXPECT_FALSE(board.SolutionKnown());
  EXPECT_EQ(board.UnusedCards(), 0u);
  EXPECT_EQ(board.PoolMask(), kAllCards);
}

class CheckGridTest : public ::testing::Test {
 protected:
  // A solved 2 by 2 grid whose givens are the top row.
  void SetUp() override {
    SetRows(board, {"1S 3H", "4H 6S"});
    board.Solution = board.Grid;
    board.InitialGrid = board.Grid;
    board.Grid[CellIndex(2, 1)] = board.Grid[CellIndex(2, 2)] = kEmpty;
    board.InitialGrid = board.Grid;
    board.MarkUnusedCards();
    board.GetOptions(true);
    board.InitialOptionMask = board.OptionMask;
  }
  Board board;
};

TEST_F(CheckGridTest, FindsTheFirstProblemInRowMajorOrder) {
  EXPECT_EQ(board.Options(2, 1), " 4H");
  board.Grid[CellIndex(2, 2)] = Value("4H");
  board.GetOptions(false);
  const CheckResult noCandidate = board.CheckGrid();
  EXPECT_EQ(noCandidate.result, kCheckProblem);
  EXPECT_EQ(noCandidate.message, "Cell 2, 1 - invalid value");

  board.Grid[CellIndex(2, 1)] = Value("6S");
  const CheckResult noMatch = board.CheckGrid();
  EXPECT_EQ(noMatch.result, kCheckProblem);
  EXPECT_EQ(noMatch.message, "No match at 2 1\r\n6S\r\n 4H");
}

TEST_F(CheckGridTest, DoneOnlyForAFullGridOfCardsThatKeepsTheRules) {
  board.Grid[CellIndex(2, 1)] = Value("4H");
  EXPECT_EQ(board.CheckGrid().result, kCheckOk);
  board.Grid[CellIndex(2, 2)] = Value("6S");
  EXPECT_EQ(board.CheckGrid().result, kCheckDone);
  EXPECT_EQ(board.CheckGrid().message, "Done");
  // A suit mark is no card: the grid is not complete.
  board.Grid[CellIndex(2, 2)] = Value("?S");
  EXPECT_EQ(board.CheckGrid().result, kCheckOk);
}

TEST(CheckGrid, FullGridBreakingARuleIsNotDone) {
  Board board;
  // Two fives in one row; every card matches the (empty) initial candidates.
  SetRows(board, {"5S 8H", "2H 5D"});
  EXPECT_FALSE(board.BreaksRule());
  SetRows(board, {"5S 8H", "5D 2S"});
  EXPECT_TRUE(board.BreaksRule());
  EXPECT_EQ(board.CheckGrid().result, kCheckOk);
}

TEST(BreaksRule, EachRuleAndTheUsedOnceRule) {
  struct Case {
    std::vector<std::string> rows;
    bool breaks;
  };
  const std::vector<Case> cases = {
      {{"5S 8H"}, false},         {{"5S 8S"}, true},  // neighbours of one suit
      {{"5S 6H"}, true},                              // numbers one apart
      {{"KS 1H"}, true},                              // king and ace are one apart
      {{"5S", "..", "5H"}, true},                     // one number twice in a column
      {{"?S 8S"}, true},                              // a mark's suit counts
      {{"5S .. 5S"}, true},                           // one card twice
      {{"5S .. 8S"}, false},
  };
  for (const Case& c : cases) {
    Board board;
    SetRows(board, c.rows);
    EXPECT_EQ(board.BreaksRule(), c.breaks) << c.rows[0];
  }
}

TEST(CountBlanks, CountsEmptyCellsOnly) {
  Board board;
  SetRows(board, {"?S ?H", "1S .."});
  EXPECT_EQ(board.CountBlanks(), 1);
  SetRows(board, {"?S ?H", "?D ?C"});
  EXPECT_EQ(board.CountBlanks(), 0);
}

}  // namespace
}  // namespace hestovar
