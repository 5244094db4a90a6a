/*
 * Tests dealing, resetting, the move budget and winning on a Grid, inside a scratch folder so that
 * the deal file each deal writes lands in a temporary place. The fixture deals from a fixed seed
 * into that folder and can overwrite the deal file with any text. Tests compare Grid::Dump before
 * and after an action and inspect the Outcome steps the grid returns for the view. ResetCards
 * reads the deal file back, so several tests write, remove or damage it to show which texts count
 * as a deal and which leave the cards where they are.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "trellimar/model/grid.h"
#include "model_fixture.h"
#include "platform/core/file_io.h"
#include "platform/core/shown_value.h"
#include "platform/core/testing/scratch_files.h"

namespace trellimar {
namespace {

using testing::Card;
using testing::Drag;
using testing::FixedRandom;
using testing::LaidOut;

// Keeps the step kinds in order, so a test can compare the whole sequence of view actions one call
// produced.
std::vector<StepKind> Kinds(const Outcome& out) {
  std::vector<StepKind> kinds;
  for (const Step& s : out.steps) kinds.push_back(s.kind);
  return kinds;
}

// Spades from 8 and hearts from the Ace are whole; 7S stands one place apart from 6S.
std::string AlmostWon() {
  // Here 6S is at position 12, the blank at 13 and 7S at 14, so the drag from 14 to 13 used below
  // completes the spade run 8S..KS AS..7S.
  return "8S 9S TS JS QS KS AS 2S 3S "
         "4S 5S 6S .  7S .  AH 2H 3H "
         "4H 5H 6H 7H 8H 9H TH JH QH "
         "KH .  AD 2D 3D 4D 5D 6D 7D "
         "8D 9D TD JD QD KD .  .  .  "
         "AC 2C 3C 4C 5C 6C 7C 8C 9C "
         "TC JC QC KC .  .  .  .  .  ";
}

// The deal file of the deal of seed 1: the card at each position, one a line, grid row by row.
constexpr char kDealOneBackup[] =
    "051\r\n016\r\n036\r\n042\r\n014\r\n006\r\n058\r\n045\r\n021\r\n"
    "018\r\n041\r\n011\r\n056\r\n047\r\n030\r\n035\r\n052\r\n009\r\n"
    "008\r\n019\r\n020\r\n002\r\n031\r\n023\r\n024\r\n025\r\n015\r\n"
    "039\r\n049\r\n001\r\n059\r\n013\r\n032\r\n007\r\n034\r\n054\r\n"
    "061\r\n053\r\n040\r\n046\r\n026\r\n038\r\n050\r\n043\r\n044\r\n"
    "004\r\n000\r\n048\r\n028\r\n060\r\n037\r\n062\r\n022\r\n057\r\n"
    "033\r\n003\r\n029\r\n012\r\n055\r\n027\r\n017\r\n005\r\n010\r\n";

// Each test gets its own scratch folder, and the deal file is always written there rather than
// beside the program.
class TrellimarDealTest : public platform::testing::ScratchFolderTest {
 protected:
  // BackupPath is set before dealing so DealAgain writes its file into the scratch folder; an
  // empty message list means the write succeeded.
  Grid Dealt(std::uint64_t seed = 1) {
    Grid g;
    g.BackupPath = Path(kBackupFileName);
    auto random = FixedRandom(seed);
    const Outcome out = g.DealAgain(random);
    EXPECT_TRUE(out.Messages().empty());
    return g;
  }

  void WriteBackup(const std::string& text) {
    // Binary mode keeps "\r\n" and any odd bytes exactly as given, so the reset reads the text the
    // test wrote.
    std::ofstream(Path(kBackupFileName), std::ios::binary) << text;
  }
};

TEST_F(TrellimarDealTest, ADealPlacesTheCardsAndElevenBlanksAndWritesTheDealFile) {
  // Positions 1 to 63 must hold 63 different indices, the largest being the last laid-out blank,
  // and indices 63 and 64 are never placed, so their controls stay hidden.
  Grid g = Dealt();
  EXPECT_TRUE(g.Dealt);
  ASSERT_EQ(g.CardOrder.ListCount(), kPositionCount);
  std::set<int> laid;
  for (int p = 1; p <= kPositionCount; ++p) laid.insert(g.CardAtPos[p]);
  EXPECT_EQ(laid.size(), static_cast<std::size_t>(kPositionCount));
  EXPECT_EQ(*laid.rbegin(), kFirstBlank + kBlanksLaidOut - 1) << "blanks 52 to 62";
  EXPECT_FALSE(g.Cards[63].Visible);
  EXPECT_FALSE(g.Cards[64].Visible);
  // CardOrder stores each position's index as three-digit text, with position p at list row p - 1.
  for (int p = 1; p <= kPositionCount; ++p) EXPECT_EQ(g.CardOrder.List(p - 1), ThreeDigits(g.CardAtPos[p]));

  const auto file = platform::ReadWholeFile(Path(kBackupFileName));
  ASSERT_TRUE(file.ok);
  // The whole file must equal the pinned text for seed 1, line ends included, so any change to the
  // shuffle or to the file format fails here.
  EXPECT_EQ(file.text, kDealOneBackup);
  EXPECT_EQ(g.MovesLeft, kMoveBudget);
  // A fresh deal is not yet a game in progress; the next test shows the first move starts one.
  EXPECT_FALSE(g.GameInProgress());

  // Dealing seed 1 again into the same scratch file gives an identical dump, while seed 2 gives
  // another.
  EXPECT_EQ(Dealt(1).Dump(), g.Dump()) << "a seed gives one deal";
  EXPECT_NE(Dealt(2).Dump(), g.Dump());
}

TEST_F(TrellimarDealTest, PinnedDeal) {
  // A change to the shuffle shows here. Cards only trade places with blanks, so many keep their
  // places from the ordered layout.
  const Grid g = Dealt(7);
  // A dump line is nine four-character names with eight spaces between them and a newline: 9 × 4 +
  // 8 + 1 = 45 characters, the whole first row.
  EXPECT_EQ(g.Dump().substr(0, 45), "01SF 02SF 03SF 13DF 06HF 12SF 07SF 08CF 04DF\n");
}

TEST_F(TrellimarDealTest, TheGameIsInProgressFromTheFirstMoveUntilTheNextDealResetOrWin) {
  Grid g = Dealt();
  auto random = FixedRandom(3);
  int from = 0;
  int to = 0;
  // Any card may go into position 63 or 1 when it is blank; else use the first hint.
  for (int p = 1; p <= kPositionCount && to == 0; ++p) {
    if (g.IsBlankAt(p)) continue;
    const auto targets = g.HintTargets(p);
    if (!targets.empty()) {
      from = p;
      to = targets.front();
    }
  }
  // The dump is printed if the deal left no legal move, since the rest of the test needs one.
  ASSERT_NE(to, 0) << g.Dump();
  ASSERT_TRUE(Drag(g, from, to).accepted);
  EXPECT_TRUE(g.GameInProgress());
  // The undo restores the layout but keeps the game in progress.
  g.Undo();
  EXPECT_TRUE(g.GameInProgress()) << "an undo gives no move back";

  // After the reset the layout equals the deal again, so the same drag found above is legal once
  // more and starts a game before DealAgain ends it.
  g.ResetCards();
  EXPECT_FALSE(g.GameInProgress());
  ASSERT_TRUE(Drag(g, from, to).accepted);
  g.DealAgain(random);
  EXPECT_FALSE(g.GameInProgress());
}

TEST_F(TrellimarDealTest, TheHundredthMoveEndsTheTurnsAndLaysTheCardsOutAgain) {
  // The card at 1 steps into the blank at 2 and back: both ends of the line take any card.
  Grid g = LaidOut("5D . * * * * * * * "
                   "* * * * * * * * * "
                   "* * * * * * * * * "
                   "* * * * * * * * * "
                   "* * * * * * * * * "
                   ". . . . . * * * * "
                   "* * * * . . . . . ");
  // With a budget of 100 this makes moves 1 to 99, odd moves going 1 to 2 and even ones back; 99
  // is odd, so 5D ends at position 2 and position 1 is blank.
  for (int move = 1; move < kMoveBudget; ++move) {
    const Outcome out = move % 2 ? Drag(g, 1, 2) : Drag(g, 2, 1);
    ASSERT_TRUE(out.accepted) << move;
    ASSERT_TRUE(out.Messages().empty()) << move;
  }
  EXPECT_EQ(g.MovesLeft, 1);
  EXPECT_EQ(g.NameAtPos(2), "05DF");
  const int lastToMove = g.CardAtPos[10];
  // The hundredth move drags the card at 10 into the blank at 1, which takes any card.
  const Outcome out = Drag(g, 10, 1);
  ASSERT_TRUE(out.accepted);
  EXPECT_EQ(out.Messages(), std::vector<std::string>{"End of turns"});
  // The card and the blank are placed, the spacer hidden and 0 moves shown, then the message, the
  // new layout and a refilled budget.
  EXPECT_EQ(Kinds(out), (std::vector<StepKind>{StepKind::PlaceCard, StepKind::PlaceCard, StepKind::HideSpacer,
                                               StepKind::ShowMovesLeft, StepKind::Message, StepKind::LayOutAll,
                                               StepKind::ShowMovesLeft}));
  EXPECT_EQ(out.steps[3].number, 0);
  EXPECT_EQ(out.steps[4].style, "vbok+vbcritical");
  EXPECT_EQ(out.steps.back().number, kMoveBudget);
  EXPECT_EQ(g.MovesLeft, kMoveBudget);
  EXPECT_TRUE(g.UndoList.empty());
  EXPECT_TRUE(g.GameInProgress()) << "the same game goes on";
  // Played cards follow the others in the order of their last move.
  EXPECT_EQ(g.CardAtPos[kPositionCount], lastToMove);
  EXPECT_EQ(g.NameAtPos(kPositionCount - 1), "05DF");
  EXPECT_TRUE(g.IsBlankAt(1)) << "the unplayed blank of position 2 stands first now";
}

TEST_F(TrellimarDealTest, AWinningMoveShowsDoneOffersTheScoreAndLaysOutAgain) {
  // With one move left the winning move is also the last one, yet only "Done" is shown, not "End
  // of turns".
  for (const int movesLeft : {kMoveBudget, 1}) {
    Grid g = LaidOut(AlmostWon());
    g.MovesLeft = movesLeft;
    ASSERT_EQ(g.CheckWin(), kNotWon);
    const Outcome out = Drag(g, 14, 13);
    ASSERT_TRUE(out.accepted);
    EXPECT_EQ(out.Messages(), std::vector<std::string>{"Done"}) << movesLeft;
    EXPECT_EQ(Kinds(out), (std::vector<StepKind>{StepKind::PlaceCard, StepKind::PlaceCard, StepKind::HideSpacer,
                                                 StepKind::ShowMovesLeft, StepKind::Message,
                                                 StepKind::OfferHighScore, StepKind::LayOutAll,
                                                 StepKind::ShowMovesLeft}));
    EXPECT_EQ(out.steps[4].style, "vbok+vbhappy");
    // The score offered is the moves left after the winning move: 99 with a full budget, 0 with
    // one move left.
    EXPECT_EQ(out.steps[5].number, movesLeft - 1);
    EXPECT_EQ(g.MovesLeft, kMoveBudget);
    EXPECT_FALSE(g.GameInProgress()) << "the won game is scored";
  }
}

TEST_F(TrellimarDealTest, AnUndoThatRestoresAWonLayoutEndsIt) {
  // The layout right after a laying out is never checked; breaking it and undoing the move is.
  std::string won = AlmostWon();
  // Both strings are five characters, so the token count stays 63; 7S moves to 13 right after 6S,
  // giving a layout that is already won.
  won.replace(won.find(".  7S"), 5, "7S . ");
  Grid g = LaidOut(won);
  ASSERT_EQ(g.CheckWin(), kWon);
  ASSERT_TRUE(Drag(g, 13, 14).accepted) << "7S steps right into a blank beside a blank";
  ASSERT_EQ(g.CheckWin(), kNotWon);
  // The drag broke the win; undoing it restores the won layout, and the undo path checks for a win
  // like a move does.
  const Outcome out = g.Undo();
  EXPECT_EQ(out.Messages(), std::vector<std::string>{"Done"});
  EXPECT_TRUE(out.Has(StepKind::OfferHighScore));
  EXPECT_TRUE(out.Has(StepKind::LayOutAll));
}

TEST_F(TrellimarDealTest, ResetLaysTheDealOutAgainWithAFullBudget) {
  Grid g = Dealt();
  const std::string dealt = g.Dump();
  // One legal move is made so the dump differs from the deal before the reset.
  for (int p = 1; p <= kPositionCount; ++p) {
    const auto targets = g.HintTargets(p);
    if (!g.IsBlankAt(p) && !targets.empty()) {
      ASSERT_TRUE(Drag(g, p, targets.front()).accepted);
      break;
    }
  }
  ASSERT_NE(g.Dump(), dealt);
  const Outcome out = g.ResetCards();
  EXPECT_TRUE(out.accepted);
  EXPECT_TRUE(out.Has(StepKind::LayOutAll));
  EXPECT_EQ(g.Dump(), dealt);
  EXPECT_TRUE(g.UndoList.empty());
  EXPECT_EQ(g.MovesLeft, kMoveBudget);

  // A deal file replaced by another deal is played from then on; its numbers are read one after
  // another, with or without leading zeros.
  std::string other = "62, 61 60\r\n";
  for (int c = kPositionCount - 4; c >= 0; --c) other += ThreeDigits(c) + "\r\n";
  WriteBackup(other);
  ASSERT_TRUE(g.ResetCards().accepted);
  EXPECT_EQ(g.CardAtPos[1], kPositionCount - 1);
  EXPECT_EQ(g.CardAtPos[kPositionCount], 0);
}

TEST_F(TrellimarDealTest, ResetKeepsTheLayoutWhenTheDealFileHoldsNoDeal) {
  std::string whole;
  // Each line of whole is four bytes, so substr(4) drops "000" and leaves 62 entries; most cases
  // then append one bad 63rd entry.
  for (int c = 0; c < kPositionCount; ++c) whole += ThreeDigits(c) + "\n";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"missing", ""},
      {"the start-up file of 65 entries", whole + "063\n064\n"},
      {"one line short", whole.substr(4)},
      {"a card twice", whole.substr(4) + "001\n"},
      {"a hidden blank", whole.substr(4) + "063\n"},
      {"a word", whole.substr(4) + "abc\n"},
      {"a negative number", whole.substr(4) + "-1\n"},
      {"a fraction", whole.substr(4) + "1.5\n"},
  };
  for (const auto& [why, text] : cases) {
    Grid g = Dealt();
    // Dealt wrote a valid file, so it is removed each time; the missing case leaves it absent.
    std::filesystem::remove(Path(kBackupFileName));
    if (text != "") WriteBackup(text);
    const std::string before = g.Dump();
    const Outcome out = g.ResetCards();
    EXPECT_FALSE(out.accepted) << why;
    EXPECT_EQ(g.Dump(), before) << why;
    ASSERT_EQ(out.Messages().size(), 1u) << why;
    // The message names the deal file as ShownValue formats the path and says the cards stay.
    EXPECT_NE(out.Messages()[0].find(platform::ShownValue(g.BackupPath)), std::string::npos) << why;
    EXPECT_NE(out.Messages()[0].find("the cards stay as they are"), std::string::npos) << why;
  }
}

TEST_F(TrellimarDealTest, ADealFileThatCannotBeWrittenIsReportedAndTheResetUsesTheDealInMemory) {
  // This one-entry text lies in the scratch folder, not at BackupPath; a short file like it is
  // refused, so an accepted reset shows the deal came from memory.
  WriteBackup("000\r\n");
  Grid g;
  g.BackupPath = Path("no-such-folder/backup.txt");
  auto random = FixedRandom(1);
  const Outcome out = g.DealAgain(random);
  ASSERT_EQ(out.Messages().size(), 1u);
  EXPECT_NE(out.Messages()[0].find("could not be written"), std::string::npos);
  const std::string dealt = g.Dump();
  // Swapping card 0 with the first blank changes the layout without counting a move.
  g.SwapPositions(g.PosOfCard[0], g.PosOfCard[kFirstBlank]);
  ASSERT_NE(g.Dump(), dealt);
  EXPECT_TRUE(g.ResetCards().accepted);
  EXPECT_EQ(g.Dump(), dealt);
}

TEST_F(TrellimarDealTest, ResetBeforeTheFirstDealDoesNothing) {
  Grid g;
  g.BackupPath = Path(kBackupFileName);
  // Before any deal the file still gets 65 entries of three digits and CRLF, 5 bytes each, 325
  // bytes; the reset refuses it and emits no step at all.
  ASSERT_TRUE(g.WriteBackupFile().ok);
  const Outcome out = g.ResetCards();
  EXPECT_FALSE(out.accepted);
  EXPECT_TRUE(out.steps.empty());
  EXPECT_EQ(platform::ReadWholeFile(Path(kBackupFileName)).text.size(), 65u * 5);
}

}  // namespace
}  // namespace trellimar
