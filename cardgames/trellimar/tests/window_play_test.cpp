/*
 * Drives the main window through its mouse handlers and checks the grid, the card surfaces and the
 * moves-left label after each step. The fixture's StartWindow builds the window. ShowLayout then
 * places cards from kLayout. DragByMouse plays a press, move and release from one position to
 * another, and CardAt finds the surface at a position. Label2 holds the move budget: it starts at
 * "100" and drops by one for each accepted move. The dialogs double records every question and
 * answers each one from the answers queued with Then.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "common/box_control.h"
#include "platform/core/units.h"
#include "trellimar/tests/window_fixture.h"

namespace trellimar::testing {
namespace {

// 3S at 19 fits between 2S and 4S at 3; the hearts 5 to 7 at 58-60 stand before three blanks.
const char* const kLayout =
    "AS 2S .  4S *  *  *  *  * "
    "*  *  *  *  *  *  *  *  * "
    "3S *  *  *  *  *  *  *  * "
    "*  *  *  *  *  *  *  *  * "
    "*  *  *  *  *  *  *  *  * "
    "*  *  .  .  .  .  .  .  . "
    "*  *  *  5H 6H 7H .  .  . ";

using TrellimarWindowPlayTest = TrellimarWindowTest;

// Before the prompt is clicked, the first card surface is hidden. Clicking Label3 deals and hides
// the prompt. Every visible surface is then counted as a card or a blank and must stand at the
// pixel place of its grid position.
TEST_F(TrellimarWindowPlayTest, TheStartPromptDealsAndLaysOutCardsAndElevenBlanks) {
  StartWindow();
  EXPECT_TRUE(form->Label3->isVisible());
  EXPECT_EQ(form->Label2->text(), "100");
  EXPECT_FALSE(form->Cardy[0]->isVisible());

  QTest::mouseClick(form->Label3, Qt::LeftButton);
  EXPECT_FALSE(form->Label3->isVisible());
  int cards = 0;
  int blanks = 0;
  for (CardSurface* c : form->Cardy) {
    if (!c->isVisible()) continue;
    (IsPlayingCard(c->Index()) ? cards : blanks) += 1;
    // PosOfCard maps a surface index to its position, and PosLeft and PosTop hold that position's
    // place in twips.
    const int p = form->grid().PosOfCard[c->Index()];
    EXPECT_EQ(c->pos(), QPoint(platform::TwipsToPixels(form->grid().PosLeft[p]),
                               platform::TwipsToPixels(form->grid().PosTop[p])));
  }
  EXPECT_EQ(cards, kCards);
  EXPECT_EQ(blanks, kBlanksLaidOut);
  // The faces are drawn by the first deal: a card gets a 71 by 96 pixmap, while a blank keeps a
  // null face and so paints as a bordered place.
  EXPECT_FALSE(form->Cardy[0]->Face().isNull());
  EXPECT_EQ(form->Cardy[0]->Face().size(), QSize(71, 96));
  EXPECT_TRUE(form->Cardy[kFirstBlank]->Face().isNull());
  EXPECT_TRUE(dialogs->asked.empty());
}

// The three of spades at 19 goes into the blank at 3, between the two and four of spades. The card
// and the blank swap their pixel places, and the budget falls from 100 to 99. Undo swaps them back
// but leaves the label at 99.
TEST_F(TrellimarWindowPlayTest, ADragIntoAFittingBlankMovesTheCardAndUndoPutsItBack) {
  StartWindow();
  ShowLayout(kLayout);
  CardSurface* three = CardAt(19);
  CardSurface* blank = CardAt(3);
  const QPoint home = three->pos();
  const QPoint target = blank->pos();

  DragByMouse(19, 3);
  EXPECT_EQ(form->grid().NameAtPos(3), "03SF");
  EXPECT_EQ(three->pos(), target);
  EXPECT_EQ(blank->pos(), home);
  EXPECT_FALSE(form->Spacer->isVisible());
  EXPECT_EQ(form->Label2->text(), "99");
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);

  QTest::mouseClick(form->cmdUndo, Qt::LeftButton);
  EXPECT_EQ(three->pos(), home);
  EXPECT_EQ(blank->pos(), target);
  EXPECT_EQ(form->Label2->text(), "99");
}

// None of these drops moves the card or touches the budget. The card returns to its place, the
// spacer stays hidden and the window goes back to Idle.
TEST_F(TrellimarWindowPlayTest, RefusedDropsSnapBackAndCostNothing) {
  StartWindow();
  ShowLayout(kLayout);
  CardSurface* three = CardAt(19);
  const QPoint home = three->pos();
  // A blank with no fitting neighbour, another card, and the place the card came from.
  for (const int target : {48, 20, 19}) {
    SCOPED_TRACE(target);
    DragByMouse(19, target);
    EXPECT_EQ(three->pos(), home);
    EXPECT_EQ(form->grid().NameAtPos(19), "03SF");
    EXPECT_FALSE(form->Spacer->isVisible());
    EXPECT_EQ(form->Label2->text(), "100");
    EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  }
}

// The press at (35, 48) and a move of 100 pixels each way carry the card with the mouse, and no
// release follows.
TEST_F(TrellimarWindowPlayTest, ADragWhoseReleaseWasLostGoesBackAtTheNextPress) {
  StartWindow();
  ShowLayout(kLayout);
  CardSurface* three = CardAt(19);
  const QPoint home = three->pos();
  QTest::mousePress(three, Qt::LeftButton, {}, QPoint(35, 48));
  QTest::mouseMove(three, QPoint(135, 148));
  ASSERT_NE(three->pos(), home);
  // The next press first puts the stranded card back at its place. It then starts a new drag of
  // the card at 20.
  QTest::mousePress(CardAt(20), Qt::LeftButton, {}, QPoint(35, 48));
  EXPECT_EQ(three->pos(), home);
  EXPECT_EQ(form->grid().DragCard, form->grid().CardAtPos[20]);
  EXPECT_EQ(form->CurrentActivity(), Activity::Dragging);
}

// The hearts 5 to 7 at 58 to 60 stand before a blank at 61. A double click on the seven shifts the
// whole run one place right, leaving 58 blank, without setting Dragging. It costs one move.
TEST_F(TrellimarWindowPlayTest, ADoubleClickShiftsTheRunWithoutStartingADrag) {
  StartWindow();
  ShowLayout(kLayout);
  CardSurface* seven = CardAt(60);
  QTest::mouseDClick(seven, Qt::LeftButton, {}, QPoint(35, 48));
  EXPECT_EQ(form->grid().NameAtPos(59), "05HF");
  EXPECT_EQ(form->grid().NameAtPos(61), "07HF");
  EXPECT_TRUE(form->grid().IsBlankAt(58));
  EXPECT_EQ(seven->pos(), QPoint(platform::TwipsToPixels(form->grid().PosLeft[61]),
                                 platform::TwipsToPixels(form->grid().PosTop[61])));
  EXPECT_EQ(form->grid().Dragging, 0);
  EXPECT_FALSE(form->Spacer->isVisible());
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(form->Label2->text(), "99");

  // Where the second press arrives as a press before the double click, its drag ends first.
  QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(35, 48));
  QTest::mousePress(seven, Qt::LeftButton, {}, QPoint(35, 48));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(35, 48), seven->mapToGlobal(QPointF(35, 48)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(seven, &dbl);
  QTest::mouseRelease(seven, Qt::LeftButton, {}, QPoint(35, 48));
  EXPECT_EQ(form->grid().NameAtPos(60), "05HF");
  EXPECT_EQ(form->grid().NameAtPos(62), "07HF");
  EXPECT_EQ(form->grid().Dragging, 0);
  EXPECT_FALSE(form->Spacer->isVisible());
  EXPECT_EQ(form->Label2->text(), "98");

  // A single card in no run stays where it is.
  QTest::mouseDClick(CardAt(19), Qt::LeftButton, {}, QPoint(35, 48));
  EXPECT_EQ(form->grid().NameAtPos(19), "03SF");
  EXPECT_EQ(form->Label2->text(), "98");
}

// HintTargets(19) lists the positions the card may go to. A shift click lights each matching blank
// in turn in QBColor(2) on a 500 ms timer. Calling Timer1_Timer by hand ends one flash and moves
// on to the next.
TEST_F(TrellimarWindowPlayTest, AShiftClickFlashesEachFittingBlankInTurnAndTakesNoInputMeanwhile) {
  StartWindow();
  ShowLayout(kLayout);
  const std::string before = form->grid().Dump();
  const std::vector<int> targets = form->grid().HintTargets(19);
  ASSERT_GE(targets.size(), 2u);
  // The table colour is read from the first target blank before anything is lit, so each blank can
  // be checked for its return to it.
  const platform::Color table = form->Cardy[form->grid().CardAtPos[targets[0]]]->BackColor();

  QTest::mouseClick(CardAt(19), Qt::LeftButton, Qt::ShiftModifier, QPoint(35, 48));
  for (const int q : targets) {
    const int blank = form->grid().CardAtPos[q];
    ASSERT_EQ(form->FlashingBlank(), blank);
    EXPECT_EQ(form->Cardy[blank]->BackColor(), platform::QBColor(2));
    EXPECT_EQ(form->Timer1->interval(), 500);
    EXPECT_TRUE(form->Timer1->isActive());
    // Neither a drag nor a command gets through while a blank is lit.
    DragByMouse(19, 3);
    QTest::mouseClick(form->DealAgain, Qt::LeftButton);
    // Dump compares the whole grid, so any move or new deal that slipped through would show here.
    EXPECT_EQ(form->grid().Dump(), before);
    form->Timer1_Timer();
    EXPECT_EQ(form->Cardy[blank]->BackColor(), table);
  }
  EXPECT_EQ(form->FlashingBlank(), kNoCard);
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
  EXPECT_EQ(form->Label2->text(), "100");
  EXPECT_TRUE(dialogs->asked.empty());
}

// New Game asks nothing right after a deal. Once a move has been made, it asks "Cancel current
// game?", and a No keeps the grid and the budget unchanged.
TEST_F(TrellimarWindowPlayTest, NewGameAsksOnlyWhileAGameIsInProgress) {
  StartWindow();
  QTest::mouseClick(form->Label3, Qt::LeftButton);
  // Right after a deal nothing is lost: no question.
  QTest::mouseClick(form->DealAgain, Qt::LeftButton);
  EXPECT_TRUE(dialogs->asked.empty());

  ShowLayout(kLayout);
  DragByMouse(19, 3);
  const std::string played = form->grid().Dump();
  // The queued No answers the next MsgboxA question.
  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  QTest::mouseClick(form->DealAgain, Qt::LeftButton);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Cancel current game?");
  EXPECT_EQ(form->grid().Dump(), played);
  EXPECT_EQ(form->Label2->text(), "99");

  // A Yes deals a fresh grid, restores the budget to 100 and empties the undo list.
  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  QTest::mouseClick(form->DealAgain, Qt::LeftButton);
  EXPECT_NE(form->grid().Dump(), played);
  EXPECT_EQ(form->Label2->text(), "100");
  EXPECT_TRUE(form->grid().UndoList.empty());
}

TEST_F(TrellimarWindowPlayTest, ResetLaysTheDealOutAgainWithAFullBudget) {
  StartWindow();
  QTest::mouseClick(form->Label3, Qt::LeftButton);
  const std::string dealt = form->grid().Dump();
  // Any legal move will do: take the first card that has somewhere to go.
  for (int p = 1; p <= kPositionCount && form->Label2->text() == "100"; ++p) {
    if (form->grid().IsBlankAt(p)) continue;
    const std::vector<int> targets = form->grid().HintTargets(p);
    if (!targets.empty()) DragByMouse(p, targets[0]);
  }
  ASSERT_EQ(form->Label2->text(), "99");
  // Reset restores the grid exactly as dealt, with a full budget and no undo history.
  QTest::mouseClick(form->ResetCards, Qt::LeftButton);
  EXPECT_EQ(form->grid().Dump(), dealt);
  EXPECT_EQ(form->Label2->text(), "100");
  EXPECT_TRUE(form->grid().UndoList.empty());
}

TEST_F(TrellimarWindowPlayTest, TheHundredthMoveEndsTheTurnsAndLaysTheCardsOutAgain) {
  StartWindow();
  ShowLayout(kLayout);
  // MovesLeft and the label are set separately, so both are set to one.
  form->grid().MovesLeft = 1;
  form->Label2->setText("1");
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  // Spending the last move asks "End of turns". After OK, the cards are laid out again with a full
  // budget.
  DragByMouse(19, 3);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "End of turns");
  EXPECT_EQ(form->Label2->text(), "100");
  // The moved card is laid out last, at position 63.
  EXPECT_EQ(form->grid().NameAtPos(kPositionCount), "03SF");
  EXPECT_EQ(CardAt(kPositionCount)->pos(), QPoint(platform::TwipsToPixels(form->grid().PosLeft[kPositionCount]),
                                                  platform::TwipsToPixels(form->grid().PosTop[kPositionCount])));
}

}  // namespace
}  // namespace trellimar::testing
