/*
 * Table-driven tests of how the FreeCellTable rules answer a drop, a right click and a question
 * about free room. Each case starts from testing::LaidOutTable(). SetPiles then lays out the piles
 * the case names, and WithFillers spreads the other cards. Press lifts a card, and one call
 * (DropOnStack, DropOnCell, DropOnSol, ReleaseCard or FreeSpace) gives an Outcome. The checks read
 * that Outcome: whether the move was accepted, its steps, its sounds and runAutoMoves. They also
 * check the piles afterwards, the label positions and looks, and the undo records on UndoList.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "numberdeck/freecell/free_cell_table.h"
#include "numberdeck/testing/positions.h"

namespace numberdeck {
namespace {

using testing::Card;
using testing::PileCodes;
using testing::Press;
using testing::SetPiles;
using testing::WithFillers;

// Counts the steps of one kind in an Outcome, so a case can say how many cards slid or went back.
int Count(const Outcome& out, StepKind kind) {
  int n = 0;
  for (const auto& s : out.steps) n += s.kind == kind ? 1 : 0;
  return n;
}

// A drop of the run lifted at `pressed` (from column 0) onto column 1.
struct DropCase {
  // Shown through SCOPED_TRACE, so a failing check names its case.
  const char* name;
  const char* source;  // column 0, bottom to top
  const char* pressed;
  const char* target;  // column 1, bottom to top; "" for an empty column
  // Whether DropOnStack takes the run; a refused run must leave column 0 as it was.
  bool accepted;
  const char* after;  // column 1 afterwards
  // SlideCard steps expected. A single card slides once, a falling run lands in order with none,
  // and a rising run is turned over with one slide per card.
  int slides;
  // The one sound the drop must make.
  const char* sound;
};

// For example, "05S 06S 07S" pressed at 05S onto 08S ends as "08S 07S 06S 05S" with 3 slides. A
// run pressed at 07S that is already falling lands with 0 slides. An 8 is refused by an empty
// column, and so is a run onto a card two higher.
TEST(RulesTest, DropOnStack) {
  const std::vector<DropCase> cases = {
      {"single 5 onto the 6 of its suit", "05S", "05S", "06S", true, "06S 05S", 1, kSoundDropOne},
      {"single 5 onto a 6 of another suit", "05S", "05S", "06H", false, "06H", 0, kSoundError},
      {"single 9 onto an empty column", "01C 09S", "09S", "", true, "09S", 1, kSoundDropOne},
      {"single 8 onto an empty column", "01C 08S", "08S", "", false, "", 0, kSoundError},
      {"falling run onto the 8: in order", "07S 06S 05S", "07S", "08S", true, "08S 07S 06S 05S", 0, kSoundDropOnStack},
      {"rising run onto the 8: reversed", "05S 06S 07S", "05S", "08S", true, "08S 07S 06S 05S", 3, kSoundDropOnStack},
      {"falling run from a 9 onto an empty column", "09S 08S 07S", "09S", "", true, "09S 08S 07S", 0,
       kSoundDropOnStack},
      {"rising run to a 9 onto an empty column", "07S 08S 09S", "07S", "", true, "09S 08S 07S", 3, kSoundDropOnStack},
      {"run onto a card two higher", "05S 04S", "05S", "07S", false, "07S", 0, kSoundError},
  };
  for (const auto& c : cases) {
    FreeCellTable t = testing::LaidOutTable();
    std::map<int, std::string> piles{{0, c.source}};
    // Column 1 gets cards only when the case has a target; otherwise the {1} given to WithFillers
    // keeps it empty.
    if (*c.target) piles[1] = c.target;
    SetPiles(t, WithFillers(piles, {1}));
    Press(t, c.pressed);
    // An empty column is aimed at through its base marker, kFirstColumnMarker + 1 for column 1,
    // instead of a card.
    const int target = *c.target ? t.TopCardOf(1) : kFirstColumnMarker + 1;
    // Taken after the press and before the drop: an accepted drop must store exactly this position
    // as its one undo record.
    const std::string before = t.MakeUndoRecord();
    const Outcome out = t.DropOnStack(Card(c.pressed), target);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(out.accepted, c.accepted);
    EXPECT_EQ(PileCodes(t, 1), c.after);
    EXPECT_EQ(Count(out, StepKind::SlideCard), c.slides);
    // Every drop, taken or refused, makes exactly one sound.
    EXPECT_EQ(out.Sounds(), std::vector<std::string>{c.sound});
    if (c.accepted) {
      ASSERT_EQ(t.UndoList.ListCount(), 1);
      EXPECT_EQ(t.UndoList.List(0), before);
      // The cards stand a row apart: the first on the base of an empty column, else below the target.
      const auto& items = t.Stacks[1].Items();
      // Position j in column 1 must stand at Top 575 + j * 375, so the third card of "08S 07S 06S
      // 05S" is at 575 + 2 * 375 = 1325. Every card must be at Left 515, and CardStack must name
      // pile 1.
      for (std::size_t j = 0; j < items.size(); ++j) {
        const Label& l = t.Labels[std::stoi(items[j])];
        EXPECT_EQ(l.Left, 515);
        EXPECT_EQ(l.Top, 575 + static_cast<int>(j) * 375);
        EXPECT_EQ(t.CardStack[std::stoi(items[j])], 1);
      }
    } else {
      // A refusal stores no record, puts the run back in column 0 and shows the return as a
      // ReturnCard step.
      EXPECT_EQ(t.UndoList.ListCount(), 0);
      EXPECT_EQ(PileCodes(t, 0), c.source);
      EXPECT_TRUE(out.Has(StepKind::ReturnCard));
    }
  }
}

// A run dropped on its own top card is refused without the error sound, and its one card is
// returned.
TEST(RulesTest, ARunDroppedOnItsOwnColumnGoesBackSilently) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, {{0, "08S 07S"}});
  Press(t, "07S");
  const Outcome out = t.DropOnStack(Card("07S"), Card("07S"));
  EXPECT_FALSE(out.accepted);
  EXPECT_TRUE(out.Sounds().empty());
  EXPECT_EQ(Count(out, StepKind::ReturnCard), 1);
}

// One FreeSpace question: the pile contents, the columns left empty, the grabbed card and the room
// expected.
struct SpaceCase {
  const char* name;
  std::map<int, std::string> cells;
  std::set<int> emptyColumns;
  const char* grabbed;
  int free;
};

// The cases follow this rule: each empty cell of the five counts one, and empty columns count
// nothing on their own. A 9 waiting in a cell adds one when there is an empty column for it, and
// grabbing a 9 takes one away. Example: two empty cells plus a waiting 9 and an empty column give
// 3, and grabbing 09S gives 2.
TEST(RulesTest, FreeSpace) {
  const std::vector<SpaceCase> cases = {
      {"all cells empty", {}, {}, "07S", 5},
      {"two cells taken", {{10, "03C"}, {11, "04C"}}, {}, "07S", 3},
      {"empty columns alone add nothing", {{10, "03C"}, {11, "04C"}}, {5, 6}, "07S", 3},
      {"a waiting 9 and an empty column", {{10, "03C"}, {11, "04C"}, {12, "09O"}}, {5}, "07S", 3},
      {"... less one when the grabbed card is a 9", {{10, "03C"}, {11, "04C"}, {12, "09O"}}, {5}, "09S", 2},
      {"two 9s but one empty column", {{10, "09C"}, {11, "09O"}}, {5}, "07S", 4},
      {"a 9 with no empty column", {{10, "09C"}}, {}, "07S", 4},
  };
  for (const auto& c : cases) {
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, WithFillers(c.cells, c.emptyColumns));
    EXPECT_EQ(t.FreeSpace(Card(c.grabbed)), c.free) << c.name;
  }
}

// The run length allowed is one more than the free room. With room 3, a run of four onto 08S is
// taken and five is refused. Onto the empty column the grabbed card is a 9, and three cards fit
// while four do not.
TEST(RulesTest, InOrderLayNeedsTheFreeSpaceAndBlinksRedWithoutIt) {
  // Two empty cells, a 9 waiting in a third and one empty column: room for a run of four (the
  // empty column is the target itself when the run goes onto an empty column).
  const std::map<int, std::string> cells{{10, "03C"}, {11, "04C"}, {12, "09O"}};
  auto position = [&](const char* run, const char* target) {
    auto piles = cells;
    piles[0] = run;
    if (*target) piles[1] = target;
    // With a target card the empty column is 5; without one, column 1 stays empty to be the target
    // itself.
    return WithFillers(piles, {*target ? 5 : 1});
  };
  struct Case {
    const char* run;
    const char* target;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"07S 06S 05S 04S", "08S", true},
      {"07S 06S 05S 04S 03S", "08S", false},
      {"09H 08H 07H", "", true},
      {"09H 08H 07H 06H", "", false},
  };
  for (const auto& c : cases) {
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, position(c.run, c.target));
    // The first code of the run string is its bottom card, the one pressed to lift the whole run.
    const std::string grabbed = std::string(c.run).substr(0, 3);
    Press(t, grabbed);
    const int target = *c.target ? t.TopCardOf(1) : kFirstColumnMarker + 1;
    const Outcome out = t.DropOnStack(Card(grabbed), target);
    EXPECT_EQ(out.accepted, c.accepted) << c.run;
    EXPECT_EQ(out.Has(StepKind::BlinkRed), !c.accepted) << c.run;
    // A run too long for the room is refused with the error sound and goes back to column 0
    // unchanged.
    if (!c.accepted) {
      EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundError});
      EXPECT_EQ(PileCodes(t, 0), c.run);
    }
  }
}

// Dropping 02H makes column 0 eight cards long. The drop is taken either way, but a blink is
// expected only when the column's bottom card is not 09S.
TEST(RulesTest, LongColumnBlinksRedUnlessBasedOnANine) {
  for (const char* base : {"01C", "09S"}) {
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, WithFillers({{0, std::string(base) + " 08H 07H 06H 05H 04H 03H"}, {2, "02H"}}));
    Press(t, "02H");
    const Outcome out = t.DropOnStack(Card("02H"), Card("03H"));
    ASSERT_TRUE(out.accepted) << base;
    EXPECT_EQ(t.Stacks[0].ListCount(), 8);
    EXPECT_EQ(out.Has(StepKind::BlinkRed), std::string(base) != "09S") << base;
  }
}

TEST(RulesTest, DropOnCell) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, WithFillers({{0, "05S"}, {1, "07D 06D"}, {10, "01C"}}));
  Press(t, "05S");
  // Marker 50 is the base of cell pile 10 (MarkerOfPile(10) is 50), and that cell already holds
  // 01C.
  Outcome out = t.DropOnCell(Card("05S"), 50);
  EXPECT_FALSE(out.accepted) << "a taken cell refuses";
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundError});

  Press(t, "07D");
  out = t.DropOnCell(Card("07D"), 51);
  // The run is refused and its cards stay in place: 06D is still in the second row, at 575 + 375.
  EXPECT_FALSE(out.accepted) << "a run never goes to a cell";
  EXPECT_EQ(PileCodes(t, 1), "07D 06D");
  EXPECT_EQ(t.Labels[Card("06D")].Top, 575 + 375);

  Press(t, "05S");
  // Marker 52 is cell pile 12, which is empty. The card ends at Left 870, Top 100, its CardStack
  // names 12, and one record is stored.
  out = t.DropOnCell(Card("05S"), 52);
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundDropOnEmpty});
  EXPECT_EQ(PileCodes(t, 12), "05S");
  EXPECT_EQ(t.CardStack[Card("05S")], 12);
  EXPECT_EQ(t.Labels[Card("05S")].Left, 870);
  EXPECT_EQ(t.Labels[Card("05S")].Top, 100);
  EXPECT_EQ(t.UndoList.ListCount(), 1);
}

TEST(RulesTest, DropOnSol) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, WithFillers({{0, "01H"}, {1, "00H"}, {2, "03S 02S"}, {16, "00S 01S"}}));
  Press(t, "01H");
  // Marker 55 is foundation pile 15, which is empty here.
  Outcome out = t.DropOnSol(55, false);
  EXPECT_FALSE(out.accepted) << "an empty foundation takes only a 0";

  Press(t, "00H");
  // Marker 57 is the empty foundation 17, which takes 00H. The card then shows the foundation
  // look: no border and an underlined caption.
  out = t.DropOnSol(57, false);
  EXPECT_TRUE(out.accepted) << "a 0 of any suit starts any foundation";
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundDropOnSol});
  EXPECT_EQ(Count(out, StepKind::SlideCard), 1);
  EXPECT_EQ(PileCodes(t, 17), "00H");
  const Label& up = t.Labels[Card("00H")];
  EXPECT_EQ(up.BorderStyle, 0);
  EXPECT_TRUE(up.FontUnderline);
  EXPECT_EQ(up.Left, 3440);
  EXPECT_EQ(up.Top, 100);
  EXPECT_EQ(t.UndoList.ListCount(), 1);

  Press(t, "01H");
  // The last argument marks an automatic move: the card is placed, but UndoList keeps its single
  // record.
  out = t.DropOnSol(57, true);
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(t.UndoList.ListCount(), 1) << "an automatic move stores no record";

  // A run whose top card would fit is refused as a whole and goes back.
  Press(t, "03S");
  // Marker 56 is foundation 16, holding "00S 01S". 02S would fit there, but the pressed run "03S
  // 02S" is refused whole, with one ReturnCard per card.
  out = t.DropOnSol(56, false);
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundError});
  EXPECT_EQ(Count(out, StepKind::ReturnCard), 2);
  EXPECT_EQ(PileCodes(t, 2), "03S 02S");
  EXPECT_EQ(PileCodes(t, 16), "00S 01S");
}

// One right click: the label, the position around it and which pile should change.
struct RightCase {
  const char* name;
  std::map<int, std::string> piles;
  std::set<int> emptyColumns;
  int index;           // label right-clicked
  const char* expect;  // "pile:codes" of the pile that changes, or "" when nothing moves
  // The Outcome's runAutoMoves flag expected after the click.
  bool autoMoves;
};

// The cases show where a right click sends a card. A 9 goes to the first empty column; a 9 alone
// in its column goes to a cell. Any other card goes onto the next higher of its suit, or else to
// the first empty cell. A card in a cell moves only to a column. Buried cards, foundation cards
// and a 9 with no room stay put.
TEST(RulesTest, RightClickMove) {
  const std::vector<RightCase> cases = {
      {"top 9 of two cards goes to the first empty column", {{0, "03C 09S"}}, {4, 7}, Card("09S"), "4:09S", true},
      {"a 9 alone goes to the first empty free cell", {{0, "09S"}, {10, "01C"}}, {4}, Card("09S"), "11:09S", true},
      {"a 9 in a free cell goes to an empty column", {{10, "09S"}}, {6}, Card("09S"), "6:09S", true},
      {"a 9 in a free cell with no empty column", {{10, "09S"}}, {}, Card("09S"), "", true},
      {"a card onto the next higher of its suit", {{0, "05S"}, {3, "07C 06S"}}, {}, Card("05S"), "3:07C 06S 05S", true},
      {"no fitting column: the first empty cell", {{0, "05S"}, {10, "01C"}}, {}, Card("05S"), "11:05S", true},
      {"a free-cell card with no fitting column", {{10, "05S"}}, {}, Card("05S"), "", false},
      {"a card that is not the top", {{0, "05S 02C"}, {3, "06S"}}, {}, Card("05S"), "", false},
      {"a foundation card", {{15, "00S"}}, {}, Card("00S"), "", false},
      {"a 9 with nowhere to go",
       {{0, "01C 09S"}, {10, "02C"}, {11, "03C"}, {12, "04C"}, {13, "05C"}, {14, "06C"}},
       {},
       Card("09S"),
       "",
       false},
  };
  for (const auto& c : cases) {
    FreeCellTable t = testing::LaidOutTable();
    SetPiles(t, WithFillers(c.piles, c.emptyColumns));
    const std::string before = t.MakeUndoRecord();
    // Button 2 is the right button, as CardLabel numbers them.
    const Outcome out = t.ReleaseCard(c.index, 2);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(out.runAutoMoves, c.autoMoves);
    const std::string expect = c.expect;
    // When nothing moves, the click only sounds the error. No card is returned and the position is
    // the same.
    if (expect.empty()) {
      EXPECT_FALSE(out.accepted);
      EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundError});
      EXPECT_FALSE(out.Has(StepKind::ReturnCard));
      EXPECT_EQ(t.MakeUndoRecord(), before);
    } else {
      EXPECT_TRUE(out.accepted);
      // expect holds "pile:codes"; the number before ':' names the pile whose contents are
      // checked.
      const int pile = std::stoi(expect.substr(0, expect.find(':')));
      EXPECT_EQ(PileCodes(t, pile), expect.substr(expect.find(':') + 1)) << t.Dump();
      // A right-click move stores the position before it, like a drop does.
      ASSERT_EQ(t.UndoList.ListCount(), 1);
      EXPECT_EQ(t.UndoList.List(0), before);
    }
  }
}

TEST(RulesTest, RightClickOnAnyPlaceMarkerOnlySounds) {
  FreeCellTable t = testing::LaidOutTable();
  SetPiles(t, WithFillers({{10, "05S"}, {15, "00H"}}, {3}));
  const std::string before = t.MakeUndoRecord();
  // Right clicks on each label from kFirstCellMarker up to kLabels - 1, the place markers, give a
  // single step each: the error sound. No auto moves follow and the position is unchanged.
  for (int m = kFirstCellMarker; m < kLabels; ++m) {
    const Outcome out = t.ReleaseCard(m, 2);
    EXPECT_EQ(out.Sounds(), std::vector<std::string>{kSoundError}) << m;
    EXPECT_FALSE(out.runAutoMoves) << m;
    EXPECT_EQ(out.steps.size(), 1u) << m;
  }
  EXPECT_EQ(t.MakeUndoRecord(), before);
  EXPECT_EQ(t.UndoList.ListCount(), 0);
}

TEST(RulesTest, RightClickAfterADragMovesNoCardBack) {
  FreeCellTable t = testing::LaidOutTable();
  // All five cells are full and no column takes 07D, so a right click on it has nowhere to go.
  SetPiles(t, WithFillers({{0, "05S"}, {1, "07D"}, {10, "01C"}, {11, "02C"}, {12, "03C"}, {13, "04C"}, {14, "06C"}}));
  Press(t, "05S");
  // Button 1 releases 05S where it was lifted, which returns it.
  t.ReleaseCard(Card("05S"), 1);      // dropped where it was: goes back
  t.Labels[Card("05S")].Left = 3000;  // as if shown elsewhere
  // The refused right click must not replay the earlier return: 05S keeps the Left set just
  // before.
  const Outcome out = t.ReleaseCard(Card("07D"), 2);
  EXPECT_FALSE(out.accepted);
  EXPECT_FALSE(out.Has(StepKind::ReturnCard));
  EXPECT_EQ(t.Labels[Card("05S")].Left, 3000);
}

}  // namespace
}  // namespace numberdeck
