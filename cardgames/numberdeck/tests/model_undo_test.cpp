/*
 * Tests of the undo records of FreeCellTable. They cover the text MakeUndoRecord writes and what
 * UndoMove and ResetToDeal restore, including the looks of the labels. They also check that
 * RestoreRecord refuses a bad record. A random-play test then checks that every card stays in
 * exactly one pile through hundreds of moves, and that undoing them all gives back the deal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/freecell/saved_game.h"
#include "numberdeck/testing/positions.h"

namespace numberdeck {
namespace {

using testing::Card;
using testing::PileCodes;
using testing::Press;
using testing::SetPiles;

TEST(UndoTest, RecordFormat) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "07S 02H 03D"}, {12, "05C"}, {16, "01H 00H"}});
  const std::string record = t.MakeUndoRecord();
  EXPECT_EQ(record, "07,12,23,#" + std::string(11, '#') + "35,#" + "###" + "10,11,###" + "#");
  // The record holds twenty '#' in all, whatever the piles hold.
  EXPECT_EQ(std::count(record.begin(), record.end(), '#'), 20);

  SetPiles(t, {{0, "07S"}});
  const std::string empty = t.MakeUndoRecord();
  // With only column 0 filled the foundations are empty, and the record ends in six '#'.
  EXPECT_EQ(empty.substr(empty.size() - 6), "######") << "empty foundations end the record";
}

TEST(UndoTest, UndoRightAfterADeal) {
  FreeCellTable t = testing::LaidOutTable(2);
  const auto labels = t.Labels;
  const std::string deal = t.MakeUndoRecord();

  // Right after a deal UndoList holds the deal's own record. The first undo restores it, with
  // StopBlink and LayOutAll steps, and leaves the list empty.
  const Outcome first = t.UndoMove();
  EXPECT_EQ(first.Sounds(), std::vector<std::string>{kSoundUndo});
  EXPECT_TRUE(first.Has(StepKind::StopBlink));
  EXPECT_TRUE(first.Has(StepKind::LayOutAll));
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  EXPECT_EQ(t.UndoList.ListCount(), 0);
  for (int c = 0; c < kCards; ++c) {
    EXPECT_EQ(t.Labels[c].Left, labels[c].Left) << c;
    EXPECT_EQ(t.Labels[c].Top, labels[c].Top) << c;
  }

  // With no record left, undo is refused with the error sound.
  const Outcome second = t.UndoMove();
  EXPECT_EQ(second.Sounds(), std::vector<std::string>{kSoundError});
  EXPECT_FALSE(second.accepted);
}

TEST(UndoTest, OneMoveAfterTheDealLeavesTwoEqualRecords) {
  FreeCellTable t = testing::LaidOutTable(2);
  const std::string deal = t.MakeUndoRecord();
  const int top = t.TopCardOf(0);
  // The move stores the pre-move position next to the deal's record, and the two are equal.
  const Outcome out = t.RightClickMove(top);
  ASSERT_TRUE(out.accepted) << t.Dump();
  ASSERT_EQ(t.UndoList.ListCount(), 2);
  EXPECT_EQ(t.UndoList.List(0), t.UndoList.List(1));

  t.UndoMove();
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  EXPECT_EQ(t.CardStack[top], 0);
  // The card comes back to column 0 as its fifth card, at Top 575 + 4 * 375 = 2075.
  EXPECT_EQ(t.Labels[top].Top, 575 + 4 * 375);
}

TEST(UndoTest, UndoRestoresTheLookOfFoundationCards) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "01H"}, {16, "00H"}, {4, "05C 00S"}});
  t.UndoList.AddItem(t.MakeUndoRecord());
  Press(t, "00S");
  ASSERT_TRUE(t.DropOnSol(55, false).accepted);
  t.UndoList.AddItem(t.MakeUndoRecord());  // as a later move would, with 00S up
  // Each UndoMove takes the newest record. This one has 00S up on foundation 15 with the
  // foundation look: no border, underlined, at Left 2564, Top 100.
  t.UndoMove();
  EXPECT_EQ(PileCodes(t, 15), "00S");
  EXPECT_EQ(t.Labels[Card("00S")].BorderStyle, 0);
  EXPECT_TRUE(t.Labels[Card("00S")].FontUnderline);
  EXPECT_EQ(t.Labels[Card("00S")].Left, 2564);
  EXPECT_EQ(t.Labels[Card("00S")].Top, 100);
  t.UndoMove();  // before the drop
  EXPECT_EQ(PileCodes(t, 4), "05C 00S");
  // Back in column 4, 00S takes the column look again: border 1 and no underline. 00H, which
  // stayed up, keeps its underline.
  EXPECT_EQ(t.Labels[Card("00S")].BorderStyle, 1);
  EXPECT_FALSE(t.Labels[Card("00S")].FontUnderline);
  EXPECT_EQ(t.Labels[Card("00S")].Left, 1940);
  EXPECT_EQ(t.Labels[Card("00S")].Top, 575 + 375);
  EXPECT_TRUE(t.Labels[Card("00H")].FontUnderline);
}

TEST(UndoTest, ResetReturnsToTheDealFromAnyDepth) {
  FreeCellTable t = testing::LaidOutTable(4);
  const std::string deal = t.MakeUndoRecord();
  for (int k = 0; k < 3; ++k) t.RightClickMove(t.TopCardOf(k));
  ASSERT_NE(t.MakeUndoRecord(), deal);

  // Reset goes back to the deal in one step, with the undo and shuffle sounds, empties UndoList
  // and clears every underline.
  const Outcome out = t.ResetToDeal();
  EXPECT_EQ(out.Sounds(), (std::vector<std::string>{kSoundUndo, kSoundShuffle}));
  EXPECT_EQ(t.MakeUndoRecord(), deal);
  EXPECT_EQ(t.UndoList.ListCount(), 0);
  for (const auto& label : t.Labels) EXPECT_FALSE(label.FontUnderline);

  // Once reset, both reset and undo have nothing left and only sound the error.
  EXPECT_EQ(t.ResetToDeal().Sounds(), std::vector<std::string>{kSoundError});
  EXPECT_EQ(t.UndoMove().Sounds(), std::vector<std::string>{kSoundError});
}

TEST(UndoTest, ResetOfALoadedGameKeepsTheFoundationLook) {
  FreeCellTable t = testing::LaidOutTable();
  SavedPiles loaded = PilesOf(t);
  // Cards 00S and 01S up on foundation 15, as a saved game may hold them.
  for (auto& pile : loaded) std::erase_if(pile, [](int c) { return c == Card("00S") || c == Card("01S"); });
  loaded[15] = {Card("00S"), Card("01S")};
  // PutPosition stores the loaded position as the one record, so reset returns to it and not to an
  // earlier deal.
  ASSERT_TRUE(PutPosition(t, loaded));
  ASSERT_EQ(t.UndoList.ListCount(), 1);
  t.RightClickMove(t.TopCardOf(0));
  ASSERT_EQ(t.UndoList.ListCount(), 2);

  t.ResetToDeal();
  EXPECT_EQ(PilesOf(t), loaded);
  // Only the two foundation cards of the loaded game keep the foundation look after the reset.
  for (const char* code : {"00S", "01S"}) {
    EXPECT_TRUE(t.Labels[Card(code)].FontUnderline) << code;
    EXPECT_EQ(t.Labels[Card(code)].BorderStyle, 0) << code;
  }
  for (int label = 0; label < kLabels; ++label) {
    if (label != Card("00S") && label != Card("01S")) {
      EXPECT_FALSE(t.Labels[label].FontUnderline) << label;
    }
  }
}

// Every card in exactly one pile, and CardStack naming it.
void ExpectConsistent(const FreeCellTable& t) {
  // seen counts how often each card appears across all piles; each must appear once, in the pile
  // its CardStack names.
  std::vector<int> seen(kCards, 0);
  for (int p = 0; p < kPiles; ++p) {
    for (const auto& item : t.Stacks[p].Items()) {
      const int c = std::stoi(item);
      ++seen[c];
      EXPECT_EQ(t.CardStack[c], p) << t.CardCode[c] << "\n" << t.Dump();
    }
  }
  for (int c = 0; c < kCards; ++c) EXPECT_EQ(seen[c], 1) << t.CardCode[c] << "\n" << t.Dump();
}

TEST(UndoTest, RandomPlayStaysConsistentAndUndoesBackToTheDeal) {
  // A fixed seed makes the picks, and so any failure, repeat on every run.
  platform::Random pick(99);
  int total = 0;
  for (std::uint64_t seed = 11; seed < 19; ++seed) {
    FreeCellTable t = testing::LaidOutTable(seed);
    const std::string deal = t.MakeUndoRecord();
    int moves = 0;
    for (int i = 0; i < 400; ++i) {
      // Half right clicks, half drags of whatever a press lifts onto the place of a random pile.
      const int card = pick.Below(kLabels);
      // Half the tries start a left-button drag. The drag is carried by the offset from the
      // label's place to the chosen pile's StackLeft/StackTop.
      if (pick.Below(2) == 0 && t.BeginDrag(card, 1, 0)) {
        const int p = pick.Below(kPiles);
        t.CarryDrag(t.StackLeft[p] - t.Labels[card].Left, t.StackTop[p] - t.Labels[card].Top);
      }
      // A card still being dragged is released with button 1, a drop; otherwise the release is a
      // right click, button 2.
      const Outcome out = t.ReleaseCard(card, t.Dragging == kDragging ? 1 : 2);
      moves += out.accepted ? 1 : 0;
      // Auto moves run when the Outcome asks for them; a won game ends that deal early.
      if (out.runAutoMoves && t.AutoMoveToSol().allDone == kAllDoneWon) break;
      ExpectConsistent(t);
      // Stops at the first inconsistency so one fault does not repeat through the remaining moves.
      if (::testing::Test::HasFailure()) return;
    }
    // Each accepted move adds one record to the deal's own record, so the count is moves + 1.
    EXPECT_EQ(t.UndoList.ListCount(), moves + 1) << "seed " << seed;
    while (t.UndoList.ListCount() > 0) {
      t.UndoMove();
      ExpectConsistent(t);
    }
    EXPECT_EQ(t.MakeUndoRecord(), deal) << "seed " << seed;
    total += moves;
  }
  EXPECT_GT(total, 60) << "the random play should make a fair number of moves";
}

TEST(UndoTest, ARecordThatIsNoneChangesNothing) {
  FreeCellTable t = testing::LaidOutTable();
  const std::string good = t.MakeUndoRecord();
  std::string twice = good;
  // The first card code of column 0 is replaced by a card of column 1, so one card stands in two
  // piles.
  twice.replace(0, 2, std::string(t.Stacks[1].List(0)));  // a card of column 1 also in column 0
  const std::vector<std::string> bad = {
      "",    "07,#",    "50," + std::string(20, '#'), "7x," + std::string(20, '#'), "07" + std::string(20, '#'),
      twice, good + "#"};
  // Each bad record must be refused and leave the table exactly as before.
  for (const auto& record : bad) {
    EXPECT_FALSE(t.RestoreRecord(record)) << record;
    EXPECT_EQ(t.MakeUndoRecord(), good);
  }
}

}  // namespace
}  // namespace numberdeck
