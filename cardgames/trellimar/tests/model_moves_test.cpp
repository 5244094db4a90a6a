/*
 * Tests the move rules and the player's actions on a laid-out Grid: CanMove, dragging and
 * releasing, the Shift hint, double-click shifts of a run and undo. Two layouts name the cards
 * around their blanks and leave the rest to unnamed fillers, so each case looks only at named
 * neighbours. A drag goes through BeginDrag, CarryDrag and ReleaseCard, and the tests check the
 * cards' places, the undo list, the moves left and the Outcome steps. No move may cost anything
 * when refused, and undo restores places without giving moves back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trellimar/model/grid.h"
#include "model_fixture.h"

namespace trellimar {
namespace {

using testing::Card;
using testing::Drag;
using testing::LaidOut;

// Blanks at both ends of the line and in the middle of rows.
const char* const kLayoutA =
    ".  .  .  5S *  *  *  *  *  "   //  1- 9
    "*  *  *  *  *  *  *  *  *  "   // 10-18
    "3D .  AC *  *  *  *  *  *  "   // 19-27
    "*  6H .  .  9C *  *  *  *  "   // 28-36
    "*  *  *  *  *  *  *  7S .  "   // 37-45
    ".  2H *  *  KS QS 4D 8C 7H "   // 46-54
    "AH 5D 2C *  *  *  .  .  .  ";  // 55-63

// Cards at both ends of the line, blanks across the row wraps.
const char* const kLayoutB =
    "QD .  AS *  *  *  *  *  8D "   //  1- 9
    ".  TH *  *  *  *  *  2S .  "   // 10-18
    "5C *  *  *  *  *  *  6S .  "   // 19-27
    ".  7D *  *  *  *  *  *  *  "   // 28-36
    "*  *  2H .  .  .  *  *  9H "   // 37-45
    "9D 9S 4C 4H .  5S KH *  *  "   // 46-54
    ".  *  *  *  *  *  *  .  JC ";  // 55-63

// PosOfCard is read after the action, so this gives where each step's card stands now; for a drag
// the PlaceCard steps give the target and the position it left.
std::vector<int> Positions(const Grid& g, const Outcome& out, StepKind kind) {
  std::vector<int> positions;
  for (const Step& s : out.steps) {
    if (s.kind == kind) positions.push_back(g.PosOfCard[s.card]);
  }
  return positions;
}

TEST(TrellimarMovesTest, CanMoveTable) {
  struct Case {
    const char* layout;
    int from;
    int to;
    bool legal;
    const char* why;
  };
  // Each case checks the blank at the target and its neighbours; the why text gives the rule the
  // case tests.
  const std::vector<Case> cases = {
      {kLayoutA, 57, 1, true, "position 1 takes any card"},
      {kLayoutA, 57, 63, true, "position 63 takes any card"},
      {kLayoutA, 57, 2, false, "2 between the blanks 1 and 3 takes no card"},
      {kLayoutA, 57, 62, true, "62 between the blanks 61 and 63 takes any card"},
      {kLayoutA, 50, 20, true, "a King before an Ace of another suit"},
      {kLayoutA, 51, 20, false, "a Queen before an Ace"},
      {kLayoutA, 52, 20, true, "4D after 3D"},
      {kLayoutA, 54, 30, true, "7H after 6H"},
      {kLayoutA, 53, 30, false, "8C beside 6H and a blank"},
      {kLayoutA, 53, 31, true, "8C before 9C"},
      {kLayoutA, 32, 31, true, "one step left into a blank beside a blank"},
      {kLayoutA, 44, 45, true, "one step right into a blank beside a blank"},
      {kLayoutA, 44, 46, false, "two steps right"},
      {kLayoutA, 55, 46, true, "AH before 2H"},
      {kLayoutA, 56, 46, false, "5D before 2H"},
      {kLayoutA, 57, 4, false, "onto a card"},
      {kLayoutA, 57, 57, false, "onto itself"},
      {kLayoutA, 61, 62, true, "a blank follows the blank rules"},
      {kLayoutB, 1, 2, true, "the card at 1 steps inwards"},
      {kLayoutB, 63, 62, true, "the card at 63 steps inwards"},
      {kLayoutB, 52, 2, true, "KH before AS"},
      {kLayoutB, 51, 2, false, "5S between QD and AS"},
      {kLayoutB, 51, 62, false, "5S between a King and JC"},
      {kLayoutB, 45, 10, true, "9H before TH at the start of a row"},
      {kLayoutB, 46, 10, true, "9D after 8D at the end of the row above"},
      {kLayoutB, 47, 10, false, "9S fits neither"},
      {kLayoutB, 48, 18, true, "4C before 5C at the start of the next row"},
      {kLayoutB, 49, 18, false, "4H after 2S and before 5C"},
      {kLayoutB, 26, 27, true, "a step right, the next blank starting the next row"},
      {kLayoutB, 29, 28, true, "a step left, the blank before ending the row above"},
      {kLayoutB, 51, 41, true, "blanks on both sides"},
      {kLayoutB, 51, 40, false, "2H before, a blank after"},
      {kLayoutB, 51, 0, false, "outside the line"},
      {kLayoutB, 64, 62, false, "from outside the line"},
  };
  for (const auto& c : cases) {
    const Grid g = LaidOut(c.layout);
    // A failure gives the rule, the moving card's name and both positions.
    EXPECT_EQ(g.CanMove(c.from, c.to), c.legal) << c.why << ": " << g.NameAtPos(c.from) << " from " << c.from
                                                << " to " << c.to;
  }
}

TEST(TrellimarMovesTest, ADragIntoALegalBlankMovesTheCardAndCountsAMove) {
  Grid g = LaidOut(kLayoutA);
  // 7H at 54 goes into the blank at 30, right after 6H at 29.
  const Outcome out = Drag(g, 54, 30);
  ASSERT_TRUE(out.accepted);
  EXPECT_EQ(g.NameAtPos(30), "07HF");
  EXPECT_TRUE(g.IsBlankAt(54));
  EXPECT_EQ(g.Cards[Card("7H")], (CardPlace{g.PosLeft[30], g.PosTop[30], true}));
  EXPECT_FALSE(g.Spacer.Visible);
  EXPECT_EQ(g.CardOrder.List(kPositionCount - 1), ThreeDigits(Card("7H"))) << "the moved card is laid out last";
  // An undo entry is the target then the source, two digits each: to 30 from 54 gives "3054".
  EXPECT_EQ(g.UndoList.back().Text(), "3054");
  EXPECT_EQ(g.MovesLeft, 99);
  EXPECT_TRUE(g.GameInProgress());
  EXPECT_NE(g.RunOfPos[30], 0);
  EXPECT_EQ(g.RunOfPos[30], g.RunOfPos[29]);
  EXPECT_EQ(Positions(g, out, StepKind::PlaceCard), (std::vector<int>{30, 54}));
  // The final step shows 99 moves left; it carries no card, so its card field is kNoCard.
  EXPECT_EQ(out.steps.back(), (Step{StepKind::ShowMovesLeft, kNoCard, 0, 0, 99, "", ""}));

  // The undo must not change the laying-out order, so the moved card stays last in CardOrder.
  const std::string order = g.CardOrder.Items().back();
  const Outcome undo = g.Undo();
  EXPECT_TRUE(undo.accepted);
  EXPECT_EQ(g.Dump(), LaidOut(kLayoutA).Dump());
  EXPECT_EQ(g.Cards[Card("7H")].Left, g.PosLeft[54]);
  EXPECT_EQ(g.MovesLeft, 99) << "an undo gives no move back";
  EXPECT_EQ(g.CardOrder.Items().back(), order);
  EXPECT_TRUE(g.UndoList.empty());
  EXPECT_FALSE(g.Undo().accepted) << "nothing left to undo";
}

TEST(TrellimarMovesTest, RefusedDropsSnapBackAndCostNothing) {
  struct Case {
    const char* why;
    int dx;
    int dy;
  };
  Grid probe = LaidOut(kLayoutA);
  // Offsets are taken from position 53, where 8C stands, to the place each case aims at.
  const int toBlank30 = probe.PosLeft[30] - probe.PosLeft[53];
  const int toCard4 = probe.PosLeft[4] - probe.PosLeft[53];
  const std::vector<Case> cases = {
      {"an illegal blank", toBlank30, probe.PosTop[30] - probe.PosTop[53]},
      {"another card", toCard4, probe.PosTop[4] - probe.PosTop[53]},
      {"beside every card", 40000, 40000},
      {"on its own place", 0, 0},
  };
  for (const auto& c : cases) {
    Grid g = LaidOut(kLayoutA);
    const int card = Card("8C");
    ASSERT_TRUE(g.BeginDrag(card, kLeftButton, 0).Has(StepKind::ShowSpacer));
    EXPECT_TRUE(g.Spacer.Visible);
    g.CarryDrag(c.dx, c.dy);
    // Release is at the middle of the card, as in Drag, so only the offset decides where it lands.
    const Outcome out = g.ReleaseCard(card, kLeftButton, 0, g.CardWidth / 2, g.CardHeight / 2);
    EXPECT_FALSE(out.accepted) << c.why;
    EXPECT_EQ(g.Cards[card].Left, g.PosLeft[53]) << c.why;
    EXPECT_EQ(g.Cards[card].Top, g.PosTop[53]) << c.why;
    EXPECT_FALSE(g.Spacer.Visible) << c.why;
    EXPECT_EQ(g.MovesLeft, kMoveBudget) << c.why;
    EXPECT_TRUE(g.UndoList.empty()) << c.why;
  }
}

TEST(TrellimarMovesTest, OnlyALeftPressWithoutKeysOnACardStartsADrag) {
  Grid g = LaidOut(kLayoutA);
  // Button 2, a pressed Shift or a blank each leave Dragging at 0, so no drag is started.
  EXPECT_FALSE(g.BeginDrag(Card("8C"), 2, 0).Has(StepKind::ShowSpacer));
  EXPECT_FALSE(g.BeginDrag(Card("8C"), kLeftButton, kShiftKey).Has(StepKind::ShowSpacer));
  EXPECT_FALSE(g.BeginDrag(g.CardAtPos[1], kLeftButton, 0).Has(StepKind::ShowSpacer)) << "a blank";
  EXPECT_EQ(g.Dragging, 0);
}

TEST(TrellimarMovesTest, TheAceOfSpadesIsACardLikeAnyOther) {
  // It is card 0: as a target it refuses a drop, and it moves itself.
  Grid g = LaidOut(kLayoutA);
  // AS is the first filler, since fillers go in rank order and hearts' and clubs' Aces are named,
  // so the first "*" at 5 takes it.
  ASSERT_EQ(g.CardAtPos[5], Card("AS"));
  // As a target the Ace of spades must count as a card, so 8C is refused and snaps back.
  EXPECT_FALSE(Drag(g, 53, 5).accepted);
  EXPECT_EQ(g.Cards[Card("8C")].Left, g.PosLeft[53]);
  ASSERT_TRUE(Drag(g, 5, 1).accepted);
  EXPECT_EQ(g.NameAtPos(1), "01SF");
  // To 1 from 5 gives "0105".
  EXPECT_EQ(g.UndoList.back().Text(), "0105");
}

TEST(TrellimarMovesTest, ShiftReleaseShowsTheHintAndPutsADraggedCardBack) {
  Grid g = LaidOut(kLayoutA);
  const int card = Card("8C");
  g.BeginDrag(card, kLeftButton, 0);
  g.CarryDrag(-3000, -2000);
  const Outcome out = g.ReleaseCard(card, kLeftButton, kShiftKey, 10, 10);
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(g.Cards[card].Left, g.PosLeft[53]);
  EXPECT_EQ(g.Cards[card].Top, g.PosTop[53]);
  EXPECT_FALSE(g.Spacer.Visible);
  EXPECT_EQ(g.Dragging, 0);
  // These are 8C's legal targets from the CanMove table: 1 and 63 take any card, 31 stands before
  // 9C and 62 lies between the blanks 61 and 63.
  EXPECT_EQ(Positions(g, out, StepKind::FlashBlank), (std::vector<int>{1, 31, 62, 63}));
  EXPECT_EQ(g.MovesLeft, kMoveBudget);

  // Without a drag, the hint only flashes.
  const Outcome again = g.ReleaseCard(card, 2, kShiftKey, 10, 10);
  EXPECT_EQ(Positions(g, again, StepKind::FlashBlank), (std::vector<int>{1, 31, 62, 63}));
  EXPECT_FALSE(again.Has(StepKind::PlaceCard));
}

TEST(TrellimarMovesTest, AShiftAndItsUndoMoveExactlyTheShiftedCards) {
  // Shifting 4H 5H right joins them to 6H; the undo must leave 6H where it stood.
  const char* const layout =
      "*  *  *  *  *  *  *  *  *  "
      "9C 4H 5H .  6H *  *  *  *  "
      "*  *  *  *  *  *  *  *  *  "
      "*  *  6S .  7S 8S *  *  *  "
      "*  *  *  *  *  *  *  *  *  "
      "*  .  .  .  .  .  .  .  *  "
      "*  *  *  *  *  .  .  QS KS ";
  Grid g = LaidOut(layout);
  const std::string start = g.Dump();

  // 4H 5H stand at 11 and 12 with a blank at 13 and 6H at 14; a double-click on the run's last
  // card shifts it right, joining 6H.
  Outcome right = g.DoubleClick(Card("5H"));
  ASSERT_TRUE(right.accepted) << g.Dump();
  EXPECT_TRUE(g.IsBlankAt(11));
  EXPECT_EQ(g.NameAtPos(12), "04HF");
  EXPECT_EQ(g.NameAtPos(13), "05HF");
  EXPECT_EQ(g.RunOfPos[12], g.RunOfPos[14]) << "joined to 6H";
  // The entry lists the positions the run now holds; its letter gives which way its undo shifts.
  EXPECT_EQ(g.UndoList.back().Text(), "L1213");
  EXPECT_EQ(g.MovesLeft, 99) << "a shift costs one move";
  EXPECT_EQ(Positions(g, right, StepKind::PlaceCard), (std::vector<int>{11, 12, 13}));

  // 7S 8S stand at 32 and 33 with a blank at 31; clicking the run's first card shifts it left.
  Outcome left = g.DoubleClick(Card("7S"));
  ASSERT_TRUE(left.accepted) << g.Dump();
  EXPECT_EQ(g.NameAtPos(31), "07SF");
  EXPECT_EQ(g.NameAtPos(32), "08SF");
  EXPECT_TRUE(g.IsBlankAt(33));
  EXPECT_EQ(g.UndoList.back().Text(), "R3132");
  EXPECT_EQ(g.MovesLeft, 98);

  // At the end of the line the place after 63 is no blank: the last run shifts left only.
  EXPECT_FALSE(g.DoubleClick(Card("KS")).accepted);
  // Clicking QS shifts the run left to 61 and 62, freeing 63, where the next KS click shifts it
  // right again.
  ASSERT_TRUE(g.DoubleClick(Card("QS")).accepted);
  EXPECT_EQ(g.NameAtPos(62), "13SF");
  EXPECT_TRUE(g.IsBlankAt(63));
  ASSERT_TRUE(g.DoubleClick(Card("KS")).accepted) << "into position 63";
  EXPECT_EQ(g.NameAtPos(63), "13SF");

  EXPECT_FALSE(g.DoubleClick(Card("9C")).accepted) << "a single card beside a blank";
  // Four shifts cost four moves: 100 down to 96.
  EXPECT_EQ(g.MovesLeft, 96);

  while (!g.UndoList.empty()) g.Undo();
  EXPECT_EQ(g.Dump(), start);
  for (int p = 1; p <= kPositionCount; ++p) {
    EXPECT_EQ(g.Cards[g.CardAtPos[p]].Left, g.PosLeft[p]) << p;
    EXPECT_EQ(g.Cards[g.CardAtPos[p]].Top, g.PosTop[p]) << p;
  }
  EXPECT_EQ(g.MovesLeft, 96);
}

TEST(TrellimarMovesTest, ASingleCardIsNeverShifted) {
  Grid g = LaidOut(kLayoutA);
  // 9C stands alone at 32 with a blank at 31, and 7S alone at 44 with a blank at 45.
  EXPECT_FALSE(g.DoubleClick(Card("9C")).accepted) << "a blank on the left, but no run";
  EXPECT_FALSE(g.DoubleClick(Card("7S")).accepted) << "a blank on the right, but no run";
  EXPECT_FALSE(g.DoubleClick(g.CardAtPos[1]).accepted) << "a blank";
  EXPECT_EQ(g.Dump(), LaidOut(kLayoutA).Dump());
  EXPECT_EQ(g.MovesLeft, kMoveBudget);
}

}  // namespace
}  // namespace trellimar
