/*
 * Tests a laid-out Grid without moves: card codes and the first order, position geometry in twips,
 * what places off the line report, swapping and snapping back, and how runs are found, numbered
 * and judged by CheckWin. Layouts are built from token lists by the helpers below, padded with
 * blanks to 63 positions and passed to LaidOut, which lays them out and computes Stacks and
 * RunOfPos. Failures print Grid::Dump so the layout can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trellimar/model/grid.h"
#include "model_fixture.h"

namespace trellimar {
namespace {

using testing::Card;
using testing::LaidOut;

// The four suits as runs, as a sequence of tokens, with the blanks that are left at the end.
std::string WithBlanksAtEnd(const std::vector<std::string>& tokens) {
  // Tokens past 63 are not trimmed; with all 52 cards given, 11 blanks are added for positions 53
  // to 63.
  std::string layout;
  for (const auto& t : tokens) layout += t + " ";
  for (int i = static_cast<int>(tokens.size()); i < kPositionCount; ++i) layout += ". ";
  return layout;
}

std::vector<std::string> SuitRun(char suit, int firstRank) {
  const std::string ranks = "A23456789TJQK";
  std::vector<std::string> run;
  // The rank wraps from King to Ace: firstRank 8 gives 8 to K, then A to 7.
  for (int i = 0; i < kRanks; ++i) run.push_back(std::string{ranks[(firstRank - 1 + i) % kRanks], suit});
  return run;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(TrellimarGridTest, CardCodesAndTheFreshDealOrder) {
  const Grid g;
  // Only indices 0 to 51 have codes; the blanks, 52 to 64, have empty codes.
  EXPECT_EQ(g.CardCode[0], "01SF");
  EXPECT_EQ(g.CardCode[Card("QH")], "12HF");
  EXPECT_EQ(g.CardCode[51], "13CF");
  EXPECT_EQ(g.CardCode[52], "");
  EXPECT_EQ(g.CardCode[64], "");
  // A fresh grid lists all kControls indices in order, "000" to "064".
  ASSERT_EQ(g.CardOrder.ListCount(), kControls);
  EXPECT_EQ(g.CardOrder.List(0), "000");
  EXPECT_EQ(g.CardOrder.List(64), "064");
  EXPECT_EQ(g.MovesLeft, kMoveBudget);
}

TEST(TrellimarGridTest, LayingOutWrapsTheLineFromRowToRowAndLeavesTwoBlanksHidden) {
  Grid g;
  g.LayoutCards();
  // Cards stand 72 twips apart; position 9 ends the top row and 10 starts the second.
  EXPECT_EQ(g.PosLeft[1], 60);
  EXPECT_EQ(g.PosTop[1], 60);
  // One position to the next is 1065 + 72 twips across and 1440 + 72 down, so position 9 is at 60
  // + 8 × 1137 = 9156.
  EXPECT_EQ(g.PosLeft[9], 60 + 8 * (1065 + 72));
  EXPECT_EQ(g.PosLeft[10], 60);
  EXPECT_EQ(g.PosTop[10], 60 + 1440 + 72);
  EXPECT_EQ(g.PosTop[63], 60 + 6 * (1440 + 72));
  for (int p = 1; p <= kPositionCount; ++p) {
    EXPECT_EQ(g.PosOfCard[g.CardAtPos[p]], p);
    EXPECT_EQ(g.Cards[g.CardAtPos[p]], (CardPlace{g.PosLeft[p], g.PosTop[p], true}));
  }
  EXPECT_FALSE(g.Cards[63].Visible);
  EXPECT_FALSE(g.Cards[64].Visible);
  // In the first order position 53 holds index 52, the first blank, with no name, and position 52
  // holds 51, the King of clubs.
  EXPECT_EQ(g.NameAtPos(53), "");
  EXPECT_EQ(g.RankAtPos(52), 13);
  EXPECT_EQ(g.SuitAtPos(52), "C");
}

TEST(TrellimarGridTest, PlacesOutsideTheLineAreOccupiedButHoldNoCard) {
  Grid g;
  g.LayoutCards();
  // The Ace of spades is card 0; the places around the line must never read as it.
  for (int p : {0, 64, 65, -1}) {
    // These places report kNoCard rather than 0 and are not blank, so they can never be mistaken
    // for the Ace of spades or taken as a move target.
    EXPECT_EQ(g.CardAt(p), kNoCard) << p;
    EXPECT_FALSE(g.IsBlankAt(p)) << p;
    EXPECT_EQ(g.NameAtPos(p), "") << p;
    EXPECT_EQ(g.RankAtPos(p), 0) << p;
  }
  EXPECT_EQ(g.NameAtPos(1), "01SF");
}

TEST(TrellimarGridTest, SwapAndSnapBackMoveTheControlsAndHideTheSpacer) {
  Grid g = LaidOut(WithBlanksAtEnd(Joined({SuitRun('S', 1), SuitRun('H', 1), SuitRun('D', 1), SuitRun('C', 1)})));
  g.Spacer.Visible = true;
  // Position 5 holds 5S and 60 a blank; the swap moves both controls, updates PosOfCard and hides
  // the spacer.
  g.SwapPositions(5, 60);
  EXPECT_EQ(g.NameAtPos(5), "");
  EXPECT_EQ(g.NameAtPos(60), "05SF");
  EXPECT_EQ(g.Cards[Card("5S")].Left, g.PosLeft[60]);
  EXPECT_EQ(g.PosOfCard[Card("5S")], 60);
  EXPECT_FALSE(g.Spacer.Visible);

  // The control is nudged off its place; SnapBack puts it back at its position's coordinates.
  g.Cards[Card("5S")].Left += 333;
  g.Spacer.Visible = true;
  g.SnapBack(Card("5S"));
  EXPECT_EQ(g.Cards[Card("5S")].Left, g.PosLeft[60]);
  EXPECT_FALSE(g.Spacer.Visible);
}

TEST(TrellimarGridTest, RunsFollowTheSuitAcrossTheRowWrapAndFromKingToAce) {
  // 8S..KS AS..7S is one run; a King followed by an Ace of another suit ends a run.
  Grid g = LaidOut(WithBlanksAtEnd(Joined({SuitRun('S', 8), {"."}, SuitRun('H', 1), {"KD", "AC", ".", "."},
                                          {"AD", "2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "TD", "JD", "QD"},
                                          {"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "TC", "JC", "QC", "KC"}})));
  // Spades fill 1 to 13, a blank 14, hearts 15 to 27, KD and AC 28 and 29, blanks 30 and 31,
  // diamonds A to Q 32 to 43, clubs 2 to K 44 to 55 and blanks 56 to 63: six runs.
  ASSERT_EQ(g.Stacks.size(), 6u) << g.Dump();
  EXPECT_EQ(g.Stacks[0], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(g.RunOfPos[13], 1);
  EXPECT_EQ(g.RunOfPos[14], 0) << "a single blank is in no run";
  EXPECT_EQ(g.RunOfPos[15], 2);
  EXPECT_EQ(g.RunOfPos[28], 0) << "KD before AC";
  EXPECT_EQ(g.RunOfPos[29], 0);
  EXPECT_EQ(g.RunOfPos[30], 3) << "two blanks form a run of their own";
  EXPECT_EQ(g.RunOfPos[31], 3);
  EXPECT_EQ(g.RunOfPos[32], 4);
  EXPECT_EQ(g.RunOfPos[44], 5);
  EXPECT_EQ(g.RunOfPos[55], 5);
  // Blanks at 56 to 63 end the line.
  EXPECT_EQ(g.RunOfPos[63], 6);
  EXPECT_EQ(g.CheckWin(), kNotWon);
}

TEST(TrellimarGridTest, RunsAreNumberedWithoutLimit) {
  // Pairs of one suit, each pair of another suit than the next: 24 runs of cards, then four
  // single Kings and the blanks.
  std::vector<std::string> tokens;
  const std::string ranks = "A23456789TJQ";
  // Six rank pairs in four suits give 24 pairs at positions 1 to 48; the four Kings at 49 to 52
  // stand alone and the blanks from 53 form run 25.
  for (std::size_t r = 0; r < ranks.size(); r += 2) {
    for (char suit : std::string(kSuitLetters)) {
      tokens.push_back(std::string{ranks[r], suit});
      tokens.push_back(std::string{ranks[r + 1], suit});
    }
  }
  for (const char* king : {"KS", "KH", "KD", "KC"}) tokens.push_back(king);
  Grid g = LaidOut(WithBlanksAtEnd(tokens));
  ASSERT_EQ(g.Stacks.size(), 25u);
  EXPECT_EQ(g.RunOfPos[47], 24);
  EXPECT_EQ(g.RunOfPos[48], 24);
  EXPECT_EQ(g.RunOfPos[49], 0);
  EXPECT_EQ(g.RunOfPos[63], 25);
}

TEST(TrellimarGridTest, FourSuitRunsWinWhereverTheBlanksStand) {
  struct Case {
    const char* name;
    std::vector<std::string> tokens;
    int result;
  };
  // In the first case clubs start at the King, so K then A to Q must count as one run, as in
  // SuitRun.
  const std::vector<Case> cases = {
      {"runs from any rank, blanks between",
       Joined({SuitRun('S', 8), {"."}, SuitRun('H', 1), {".", "."}, SuitRun('D', 5), {".", ".", "."}, SuitRun('C', 13)}),
       kWon},
      {"runs touching each other", Joined({SuitRun('C', 1), SuitRun('S', 1), SuitRun('H', 2), SuitRun('D', 1)}), kWon},
      {"one suit split by a blank",
       Joined({SuitRun('S', 1), {"."}, SuitRun('H', 1), {"AD", "2D", "3D", "4D", "5D", "6D", "."},
               {"7D", "8D", "9D", "TD", "JD", "QD", "KD"}, SuitRun('C', 1)}),
       kNotWon},
      {"a King before the Ace of another suit is no join",
       Joined({{"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS", "KS"}, {"AH", "AS"},
               {"2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "TH", "JH", "QH", "KH"}, SuitRun('D', 1),
               SuitRun('C', 1)}),
       kNotWon},
  };
  for (const auto& c : cases) {
    const Grid g = LaidOut(WithBlanksAtEnd(c.tokens));
    // The dump is printed with each failure so the layout can be read.
    EXPECT_EQ(g.CheckWin(), c.result) << c.name << "\n" << g.Dump();
  }
}

}  // namespace
}  // namespace trellimar
