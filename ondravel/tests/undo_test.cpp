/*
 * Tests undo of card placements. Each accepted DropCard stores a text record in UnDoList, and
 * UndoClick takes the newest one back: the card returns to its hand slot, the cell and the tables
 * beside it are restored, and the score and the turn's guest count drop. Positions are built with
 * the fixture's Give and Put, and LaterTurn moves play past the first turn.
 */
#include "ondravel/tests/model_fixture.h"

namespace ondravel::testing {
namespace {

using UndoTest = ModelTest;

TEST_F(UndoTest, RecordTextAndRecall) {
  Give(1, kA, Lady);
  // MakePlacementUndo builds the same text that DropCard stores, so the record can be checked
  // before the drop and compared after it.
  EXPECT_EQ(game.MakePlacementUndo(1, 16), " 1,A, 2: 16: 15, 4, 0, 0,A: 17, 4, 0, 0,B: 0, 4, 0, 0,: 0, 4, 0, 0,: 0,00");
  ASSERT_TRUE(game.DropCard(1, 16).accepted);
  ASSERT_EQ(game.UnDoList.size(), 1u);
  EXPECT_EQ(game.UnDoList.front(), " 1,A, 2: 16: 15, 4, 0, 0,A: 17, 4, 0, 0,B: 0, 4, 0, 0,: 0, 4, 0, 0,: 0,00");

  const Outcome out = game.UndoClick();
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(out.sounds, std::vector<std::string>{"undo.wav"});
  // The recall is logged, the card is visible in slot 1 again, and both tables beside chair 16 are
  // back at 4 chairs and no guest.
  EXPECT_EQ(game.EventLog.front(), "P#1:Recall card: 2 from location 16");
  EXPECT_TRUE(game.HandVisible[1]);
  EXPECT_EQ(game.HandSlots[1], (Guest{kA, Lady}));
  EXPECT_EQ(game.board.Cells[16].Nation, kNoNation);
  for (int t : {15, 17}) {
    EXPECT_EQ(game.board.Cells[t].ChairsLeft, 4);
    EXPECT_EQ(game.board.Cells[t].NationState, kNoGuestYet);
  }
  EXPECT_EQ(game.GuestsThisTurn, 0);
}

// The gentleman seated by Put is at table 15. The lady at chair 2 makes 4 points; the gentleman at
// chair 28 makes the table 6, for 4 + 6 = 10. Scores are shown as two digits, as in "04".
TEST_F(UndoTest, PlacementsComeBackNewestFirst) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kA, Lady);
  Give(2, kA, Gentleman);
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  ASSERT_TRUE(game.DropCard(2, 28).accepted);
  EXPECT_EQ(game.CurrentScore[0], "10");
  game.UndoClick();
  EXPECT_EQ(game.board.Cells[28].Nation, kNoNation);
  EXPECT_EQ(game.board.Cells[2].Nation, kA);
  EXPECT_EQ(game.CurrentScore[0], "04");
  EXPECT_EQ(game.TurnScore, 4);
  EXPECT_EQ(game.GuestsThisTurn, 1);
  game.UndoClick();
  EXPECT_EQ(game.board.Cells[2].Nation, kNoNation);
  EXPECT_EQ(game.CurrentScore[0], "00");
  // Only the chair seated by Put still counts, so 4 - 1 = 3 chairs are left.
  EXPECT_EQ(game.board.Cells[15].ChairsLeft, 3);
  // Put seats are not recorded, so once both drops are undone the list is empty and a third undo
  // is refused with the error sound.
  const Outcome third = game.UndoClick();
  EXPECT_FALSE(third.accepted);
  EXPECT_EQ(third.sounds, std::vector<std::string>{"error.wav"});
}

// The lady at chair 2 scores 4 and lounge place 70 adds 1, giving 5.
TEST_F(UndoTest, UndoingALoungePlacementRestoresTheGuestCount) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kC, Lady);
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  ASSERT_TRUE(game.DropCard(1, 70).accepted);
  EXPECT_EQ(game.CurrentScore[0], "05");
  EXPECT_EQ(game.GuestsThisTurn, 2);
  game.UndoClick();
  EXPECT_EQ(game.board.Cells[70].Nation, kNoNation);
  EXPECT_EQ(game.CurrentScore[0], "04");
  EXPECT_EQ(game.GuestsThisTurn, 1);
  // Undo hands lounge place 70 back as the next one, so the same card can be dropped there again
  // and undone.
  EXPECT_EQ(game.board.NextLoungeCell, 70);
  game.UndoClick();
  ASSERT_TRUE(game.DropCard(1, 70).accepted);
  game.UndoClick();
  EXPECT_EQ(game.GuestsThisTurn, 0);
}

// Dropping the B lady on chair 16 exchanges her for the UNO card that Put seated there.
TEST_F(UndoTest, UndoingAnExchangePutsTheUnoCardBack) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Put(16, kUno, Lady);
  Give(0, kA, Lady);
  Give(1, kB, Lady);
  ASSERT_TRUE(game.DropCard(1, 16).accepted);
  EXPECT_EQ(game.CurrentScore[0], "XL");
  game.UndoClick();
  EXPECT_EQ(game.board.Cells[16].Nation, kUno);
  EXPECT_EQ(game.board.Cells[16].Gender, Lady);
  // The UNO card goes back on chair 16 and the B lady back into slot 1.
  EXPECT_EQ(game.HandSlots[1], (Guest{kB, Lady}));
  EXPECT_TRUE(game.HandVisible[1]);
  EXPECT_EQ(game.CurrentScore[0], "00");
  EXPECT_EQ(game.GuestsThisTurn, 0);
  // The turn goes on as if the exchange had never been made.
  EXPECT_TRUE(game.DropCard(0, 2).accepted);
}

// With both players people and a deck of C ladies for refilling hands, EndTurnClick closes the
// turn; UndoClick then has nothing to take back, and the card at chair 2 stays.
TEST_F(UndoTest, NothingToUndoAfterTheTurnEnds) {
  LaterTurn();
  game.PlayerKind = {kPersonPlayer, kPersonPlayer};
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kC, Lady);
  Give(5, kC, Lady);
  game.Deck.assign(10, Guest{kC, Lady});
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  game.EndTurnClick();
  EXPECT_EQ(game.UndoClick().sounds, std::vector<std::string>{"error.wav"});
  EXPECT_EQ(game.board.Cells[2].Nation, kA);
}

}  // namespace
}  // namespace ondravel::testing
