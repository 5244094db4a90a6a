/*
 * Drives KlondikeTable's move rules through the fixture's DragOnto and right-button ReleaseCard
 * calls. A table of drops onto columns and foundations lists the expected pile contents and
 * sounds. Further tests cover cards that follow to a foundation by themselves, the order in which
 * a right click picks a target, and the stock-only undo list with its records " source,
 * destination, card". Table tests call SetUp and SetPiles again for every case, so no case sees
 * another's table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "klondike_fixture.h"

namespace pemberlux {
namespace {

using numberdeck::kAllDoneWon;
using testing::Card;
using testing::DragOnto;
using testing::PileCodes;
using testing::SetPiles;

class KlondikeMoves : public ::testing::Test {
 protected:
  void SetUp() override { t = testing::StartedTable(); }

  // The label a drop on pile p aims at: its top card, or its marker when empty.
  int TargetOf(int p) const {
    // A drop on pile p aims at its top card, or at its marker when the pile is empty.
    const int top = t.TopCardOf(p);
    return top >= 0 ? top : numberdeck::MarkerOfPile(p);
  }

  KlondikeTable t;
};

// The drop table: what is carried onto which pile, and what each pile holds after.
struct DropCase {
  const char* name;
  std::map<int, std::string> piles;
  const char* pressed;
  // A pile number; TargetOf turns it into the label the drag aims at.
  int onto;
  // Only the piles named here are checked.
  std::map<int, std::string> after;  // piles that must read so afterwards
  std::vector<std::string> sounds;
};

TEST_F(KlondikeMoves, DropTable) {
  // In the rising-run case the run carried from 05S is 05S 06S 07S. The value wanted under 08S is
  // 7, which matches the last card, so DropOnStack lays the run reversed. The 01D case fails
  // because an empty foundation takes only a card of value 0.
  const std::vector<DropCase> cases = {
      {"single card onto the next higher of its suit", {{1, "06H"}, {2, "-01S 05H"}}, "05H", 1,
       {{1, "06H 05H"}, {2, "01S"}}, {"_dropone.wav"}},
      {"single card onto another suit", {{1, "06S"}, {2, "05H"}}, "05H", 1, {{1, "06S"}, {2, "05H"}}, {"_error.wav"}},
      {"any card onto an empty column", {{2, "-01S 03H"}}, "03H", 0, {{0, "03H"}, {2, "01S"}}, {"_dropone.wav"}},
      {"falling run onto its 8, in order", {{1, "08S"}, {2, "07S 06S 05S"}}, "07S", 1,
       {{1, "08S 07S 06S 05S"}, {2, ""}}, {"_droponstack.wav"}},
      {"rising run onto its 8, reversed", {{1, "08S"}, {2, "05S 06S 07S"}}, "05S", 1,
       {{1, "08S 07S 06S 05S"}}, {"_droponstack.wav"}},
      {"falling run keeps its order on an empty column", {{2, "-01H 07S 06S 05S"}}, "07S", 0,
       {{0, "07S 06S 05S"}, {2, "01H"}}, {"_droponstack.wav"}},
      {"a 0 onto foundation 15", {{2, "00D"}}, "00D", 15, {{15, "00D"}}, {"_droponsol.wav"}},
      {"a 1 onto an empty foundation", {{2, "01D"}}, "01D", 15, {{15, ""}, {2, "01D"}}, {"_error.wav"}},
      {"the next of the suit onto its foundation", {{19, "00C 01C"}, {2, "02C"}}, "02C", 19,
       {{19, "00C 01C 02C"}}, {"_droponsol.wav"}},
      {"another suit onto a foundation", {{19, "00C 01C"}, {2, "02H"}}, "02H", 19, {{19, "00C 01C"}}, {"_error.wav"}},
      {"a run onto a foundation goes back whole", {{17, "00D 01D"}, {2, "03D 02D"}}, "03D", 17,
       {{17, "00D 01D"}, {2, "03D 02D"}}, {"_error.wav"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // A face-down card elsewhere keeps the game from being won.
    auto piles = c.piles;
    // emplace leaves pile 7 alone when a case names it already.
    piles.emplace(7, "-09O");
    SetPiles(t, piles);
    const int card = Card(c.pressed);
    const int from = t.CardStack[card];
    // Start positions are kept so that a refused drop can be shown to put the card back where it
    // was lifted.
    const int startLeft = t.Labels[card].Left;
    const int startTop = t.Labels[card].Top;
    const Outcome o = DragOnto(t, c.pressed, TargetOf(c.onto));
    for (const auto& [pile, codes] : c.after) EXPECT_EQ(PileCodes(t, pile), codes) << "pile " << pile;
    EXPECT_EQ(o.Sounds(), c.sounds);
    // A refused drop leaves the card in its pile and at its place.
    if (!o.accepted) {
      EXPECT_EQ(t.CardStack[card], from);
      EXPECT_EQ(t.Labels[card].Left, startLeft);
      EXPECT_EQ(t.Labels[card].Top, startTop);
    }
  }
}

TEST_F(KlondikeMoves, CardsDroppedOnAFoundationLandOnItsMarker) {
  SetPiles(t, {{3, "07H 06H 05H"}, {16, "00H 01H 02H 03H 04H"}});
  DragOnto(t, "05H", 56);
  // 06H and 07H follow by themselves; the column is empty afterwards.
  EXPECT_EQ(PileCodes(t, 16), "00H 01H 02H 03H 04H 05H 06H 07H");
  EXPECT_EQ(PileCodes(t, 3), "");
  // The last card that followed lies on label 56's place, underlined like each card that
  // PlaceOnFoundation puts up.
  EXPECT_EQ(t.Labels[Card("07H")].Left, t.LabelLeft[56]);
  EXPECT_TRUE(t.Labels[Card("07H")].FontUnderline);
}

TEST_F(KlondikeMoves, FoundationFifteenIsNotHiddenByTheStockRow) {
  // Marker 54 of the unused stock row overlaps foundation 15 at design size.
  SetPiles(t, {{4, "00O"}});
  t.BeginDrag(Card("00O"), 1, 0);
  // The card's corner lands 60 to the right of label 55. The ASSERT proves it also lies over
  // marker 54, so landing on pile 15 shows that the overlap does not block the drop.
  t.CarryDrag(t.LabelLeft[55] + 60 - t.Labels[Card("00O")].Left, t.LabelTop[55] - t.Labels[Card("00O")].Top);
  ASSERT_TRUE(t.LiesOverMarker(Card("00O"), 54));
  t.ReleaseCard(Card("00O"), 1);
  EXPECT_EQ(PileCodes(t, 15), "00O");
}

TEST_F(KlondikeMoves, TakingACardTurnsTheNextUp) {
  SetPiles(t, {{5, "-03S -04C 06D"}, {1, "07D"}});
  DragOnto(t, "06D", TargetOf(1));
  // Taking 06D turns up only 04C, the new top; 03S stays face down.
  EXPECT_EQ(PileCodes(t, 5), "-03S 04C");
}

// A right click tries foundations first, then the first column whose top takes the card, then an
// empty column. It refuses a card that is face down, lies under others, sits on a foundation, or
// is alone in its column.
TEST_F(KlondikeMoves, RightClickCases) {
  struct Case {
    const char* name;
    std::map<int, std::string> piles;
    const char* clicked;
    std::map<int, std::string> after;
    std::vector<std::string> sounds;
  };
  const std::vector<Case> cases = {
      {"a 0 goes to the first empty foundation", {{2, "-05S 00H"}}, "00H", {{15, "00H"}, {2, "05S"}},
       {"_droponsol.wav"}},
      {"the foundation comes before a column", {{16, "00H 01H 02H"}, {4, "04H"}, {2, "03H"}}, "03H",
       {{16, "00H 01H 02H 03H"}, {4, "04H"}}, {"_droponsol.wav"}},
      {"the cards below follow to the foundation", {{16, "00H 01H 02H 03H 04H"}, {2, "-09S 08H 07H 06H 05H"}}, "05H",
       {{16, "00H 01H 02H 03H 04H 05H 06H 07H 08H"}, {2, "09S"}},
       {"_droponsol.wav", "_droponsol.wav", "_droponsol.wav", "_droponsol.wav"}},
      {"onto the first column top that takes it", {{1, "06C"}, {3, "06D"}, {2, "-01S 05D"}}, "05D",
       {{3, "06D 05D"}}, {"_dropone.wav"}},
      {"to an empty column when more cards lie below", {{1, "-02S 05D"}}, "05D", {{0, "05D"}, {1, "02S"}},
       {"_dropone.wav"}},
      {"a lone card does not move to another empty column", {{1, "05D"}}, "05D", {{1, "05D"}, {0, ""}},
       {"_error.wav"}},
      {"a face-down card stays", {{1, "-02S 05D"}}, "02S", {{1, "-02S 05D"}}, {"_error.wav"}},
      {"a card under others stays", {{1, "06D 05D"}}, "06D", {{1, "06D 05D"}}, {"_error.wav"}},
      {"a card on a foundation stays", {{15, "00D"}}, "00D", {{15, "00D"}}, {"_error.wav"}},
      {"from the stock to the first empty column", {{10, "04S 05D"}, {1, "09S"}}, "05D", {{0, "05D"}, {10, "... 04S"}},
       {"_dropone.wav"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto piles = c.piles;
    SetPiles(t, piles);
    // Button 2 with no drag under way goes to RightClickMove.
    const Outcome o = t.ReleaseCard(Card(c.clicked), 2);
    for (const auto& [pile, codes] : c.after) EXPECT_EQ(PileCodes(t, pile), codes) << "pile " << pile;
    EXPECT_EQ(o.Sounds(), c.sounds);
  }
}

// The drop of 07S on 09O is refused, but it leaves DragList naming 07S. The right click must still
// move only 06S, onto 07S.
TEST_F(KlondikeMoves, RightClickMovesTheCardClickedNotAnEarlierDrag) {
  SetPiles(t, {{1, "08S 07S"}, {2, "-00C 06S"}, {3, "09O"}});
  // A drag of the 07S that was put back leaves DragList naming it.
  DragOnto(t, "07S", TargetOf(3));
  ASSERT_EQ(PileCodes(t, 1), "08S 07S");
  t.ReleaseCard(Card("06S"), 2);
  EXPECT_EQ(PileCodes(t, 1), "08S 07S 06S");
  EXPECT_EQ(PileCodes(t, 2), "00C");
}

TEST_F(KlondikeMoves, StockMovesAreUndoneInReverseOrder) {
  SetPiles(t, {{10, "01O 00D 07H"}, {3, "08H"}});
  DragOnto(t, "07H", TargetOf(3));
  // The stock stepped on after the move; show the 0 again.
  while (t.ShownStockCard() != Card("00D")) t.StockForward();
  DragOnto(t, "00D", 57);
  // Each record names source pile 10, the destination pile and the card. The second record is
  // undone first.
  ASSERT_EQ(t.UndoList.Items(), (std::vector<std::string>{" 10, 3, 17", " 10, 17, 20"}));

  Outcome first = t.UndoMove();
  EXPECT_EQ(first.Sounds(), std::vector<std::string>{"_undo.wav"});
  EXPECT_EQ(PileCodes(t, 17), "");
  EXPECT_EQ(t.ShownStockCard(), Card("00D"));
  EXPECT_FALSE(t.Labels[Card("00D")].FontUnderline);
  t.UndoMove();
  EXPECT_EQ(PileCodes(t, 3), "08H");
  EXPECT_EQ(t.ShownStockCard(), Card("07H"));
  EXPECT_EQ(t.Labels[Card("07H")].Left, t.StackLeft[10]);
  // With both records gone, a third undo gives the error sound.
  EXPECT_EQ(t.UndoMove().Sounds(), std::vector<std::string>{"_error.wav"});
}

TEST_F(KlondikeMoves, AnUndoRecordThatDoesNotMatchTheTableIsDroppedWithTheErrorSound) {
  SetPiles(t, {{10, "07H"}, {3, "08H"}});
  DragOnto(t, "07H", TargetOf(3));
  ASSERT_EQ(t.UndoList.Items(), std::vector<std::string>{" 10, 3, 17"});
  t.UndoList.Clear();
  const std::string before = t.Dump();
  // The records are malformed in turn: empty, missing the card, a source that is not a number, a
  // source other than 10, destination 25 out of range, 99 not a card, and 18 not the top of pile
  // 3. The dump still matches because UndoMove removes each record before checking it, leaving the
  // list empty as before.
  for (const char* record : {"", " 10, 3", "x, 3, 17", " 11, 3, 17", " 10, 25, 17", " 10, 3, 99", " 10, 3, 18"}) {
    SCOPED_TRACE(record);
    t.UndoList.AddItem(record);
    EXPECT_EQ(t.UndoMove().Sounds(), std::vector<std::string>{"_error.wav"});
    EXPECT_EQ(t.Dump(), before);
  }
}

TEST_F(KlondikeMoves, AColumnMoveEndsTheStockUndoButARefusedOneDoesNot) {
  SetPiles(t, {{10, "07H"}, {3, "08H"}, {4, "05S"}, {5, "06S"}, {6, "09D"}});
  DragOnto(t, "07H", TargetOf(3));
  ASSERT_EQ(t.UndoList.ListCount(), 1);
  // 05S on 09D is refused and keeps the stock record; the accepted move onto 06S clears it.
  DragOnto(t, "05S", TargetOf(6));
  EXPECT_EQ(t.UndoList.ListCount(), 1);
  DragOnto(t, "05S", TargetOf(5));
  EXPECT_EQ(t.UndoList.ListCount(), 0);
}

TEST_F(KlondikeMoves, UndoAfterTheStockWasUsedUpShowsTheEndOfPassAgain) {
  SetPiles(t, {{10, "07H"}, {3, "08H"}});
  DragOnto(t, "07H", TargetOf(3));
  // Taking the only stock card leaves the stock used up.
  ASSERT_EQ(t.StockCaption, "X");
  t.UndoMove();
  EXPECT_EQ(t.ShownStockCard(), Card("07H"));
  // The undo set the caption back to the end-of-pass item, so the next step shows "..." rather
  // than "X".
  t.StockForward();
  EXPECT_EQ(t.StockCaption, "...");
}

// The other 49 cards lie on foundations 15 to 19, one suit letter each. Lifting 09O from the stock
// onto label 59 leaves no card off a foundation.
TEST_F(KlondikeMoves, TheLastStockCardUpWinsAtOnce) {
  std::map<int, std::string> piles;
  for (int f = 0; f < 5; ++f) {
    std::string codes;
    for (int v = 0; v < 10; ++v) {
      const std::string code = "0" + std::to_string(v) + numberdeck::kSuitLetters[f];
      if (code != "09O") codes += code + " ";
    }
    piles[15 + f] = codes;
  }
  piles[10] = "09O";
  SetPiles(t, piles);
  const Outcome o = DragOnto(t, "09O", 59);
  EXPECT_EQ(o.allDone, kAllDoneWon);
  // The drop also plays its own sound first, so only the last sound is the win.
  EXPECT_EQ(o.Sounds().back(), "_done.wav");
}

}  // namespace
}  // namespace pemberlux
