/*
 * Tests the board's scoring and placement rules on positions laid out with the ModelTest fixture.
 * Each case starts from reset game fields, gives the tables it needs a country, and seats guests
 * with Put, which updates the tables beside a chair. It then compares TableScore, PlacementScore,
 * a table's NationState and ChairsLeft, or CheckPlacement's message with the expected value.
 */
#include <functional>

#include "ondravel/tests/model_fixture.h"

namespace ondravel::testing {
namespace {

using RulesTest = ModelTest;

// One guest for a table-driven case: the cell, the country and the gender.
struct Seated {
  int cell, nation, gender;
};

// From the expected scores: two guests of the table's country score 4 and three score 6, so 2 per
// guest; an UNO card counts like a guest; one foreign guest halves the total, 4 to 2 and 8 to 4;
// one guest alone, or two ladies, score 0.
TEST_F(RulesTest, TableScoreCountsGuestsAndStrangers) {
  // Table 15 is of country A; chair 16 also serves table 17 (country B).
  struct Case {
    const char* name;
    std::vector<Seated> guests;
    int score;
  } cases[] = {
      {"empty", {}, 0},
      {"one gentleman", {{14, kA, Gentleman}}, 0},
      {"gentleman and lady", {{14, kA, Gentleman}, {2, kA, Lady}}, 4},
      {"one of them foreign", {{14, kA, Gentleman}, {16, kB, Lady}}, 2},
      {"three", {{14, kA, Gentleman}, {2, kA, Lady}, {28, kA, Lady}}, 6},
      {"two and an UNO card", {{14, kA, Gentleman}, {2, kA, Lady}, {28, kUno, Gentleman}}, 6},
      {"four", {{14, kA, Gentleman}, {2, kA, Lady}, {28, kA, Lady}, {16, kA, Gentleman}}, 8},
      {"four, one foreign", {{14, kA, Gentleman}, {2, kA, Lady}, {28, kA, Lady}, {16, kB, Gentleman}}, 4},
      {"two ladies", {{14, kA, Lady}, {2, kA, Lady}}, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a cleared board, and table 15 is given country A again so no case
    // depends on what the reset leaves there.
    game.board.ResetGameFields();
    game.board.Cells[15].Nation = kA;
    for (const Seated& s : c.guests) Put(s.cell, s.nation, s.gender);
    EXPECT_EQ(game.board.TableScore(15), c.score) << c.name;
  }
}

// Lounge places score less the later they come: 70 gives 1, 83 gives -2, 113 gives -14. An empty
// chair and a table score 0.
TEST_F(RulesTest, PlacementScoreOfChairsAndLounge) {
  EXPECT_EQ(game.board.PlacementScore(70), 1);
  EXPECT_EQ(game.board.PlacementScore(83), -2);
  EXPECT_EQ(game.board.PlacementScore(113), -14);
  EXPECT_EQ(game.board.PlacementScore(16), 0);
  EXPECT_EQ(game.board.PlacementScore(15), 0);
  // Chair 16 between table 15 (A) and 17 (B) scores both tables once its guest sits.
  Put(14, kA, Gentleman);
  Put(18, kB, Gentleman);
  Put(16, kA, Lady);
  EXPECT_EQ(game.board.TableScore(15), 4);
  EXPECT_EQ(game.board.TableScore(17), 2);
  // A chair's score is the sum over both tables it serves: 4 + 2 = 6.
  EXPECT_EQ(game.board.PlacementScore(16), 6);
}

// Each table starts with 4 chairs left and loses one per seated chair: 15 goes 3, 2 after chair
// 16, then 1 and 0 after chairs 2 and 28. A foreign guest makes 15 mixed while 17, whose country
// that guest has, is single-nation.
TEST_F(RulesTest, UpdateTablesAfterSeatTracksNationStateAndChairs) {
  Put(14, kA, Gentleman);
  EXPECT_EQ(game.board.Cells[15].NationState, kSingleNation);
  EXPECT_EQ(game.board.Cells[15].ChairsLeft, 3);
  EXPECT_EQ(game.board.Cells[17].ChairsLeft, 4);
  Put(16, kB, Lady);
  EXPECT_EQ(game.board.Cells[15].NationState, kMixed);
  EXPECT_EQ(game.board.Cells[17].NationState, kSingleNation);
  EXPECT_EQ(game.board.Cells[17].ChairsLeft, 3);
  Put(2, kUno, Lady);
  Put(28, kA, Lady);
  EXPECT_EQ(game.board.Cells[15].ChairsLeft, 0);
  game.board.UpdateTablesAfterSeat(14);
  // A second update for a chair already counted leaves 0, not -1.
  EXPECT_EQ(game.board.Cells[15].ChairsLeft, 0);
}

// CheckPlacement names the first rule that refuses, with invalid 1 exactly when the message is not
// empty. Lounge seats must go on NextLoungeCell, and 0 there means the lounge is full. A chair
// holding an UNO card may be exchanged only by a guest whose country has a table beside it: B has
// table 17 beside chair 16, C has none.
TEST_F(RulesTest, CheckPlacementGivesTheFirstRuleThatRefuses) {
  struct Case {
    const char* name;
    std::function<void(RulesTest&)> setUp;
    Guest guest;
    int cell;
    const char* message;
  } cases[] = {
      {"later lounge place", [](RulesTest& t) { t.game.board.NextLoungeCell = 72; }, {kA, Lady}, 73,
       "Cannot skip Lounge places"},
      {"lounge full", [](RulesTest& t) { t.game.board.NextLoungeCell = 0; }, {kA, Lady}, 70,
       "Cannot skip Lounge places"},
      {"taken lounge place",
       [](RulesTest& t) {
         // Place 71 comes before NextLoungeCell yet the message is about the occupant, so the
         // occupied check runs before the skip check.
         t.game.board.NextLoungeCell = 72;
         t.Put(71, kB, Lady);
       },
       {kA, Lady}, 71, "Lounge already occupied"},
      {"UNO card in the lounge", [](RulesTest&) {}, {kUno, Lady}, 70, "Cannot seat UNO in the Lounge"},
      {"next lounge place", [](RulesTest&) {}, {kC, Lady}, 70, ""},
      {"exchange, a table of the guest's country", [](RulesTest& t) { t.Put(16, kUno, Lady); }, {kB, Lady}, 16, ""},
      {"exchange, no table of the guest's country", [](RulesTest& t) { t.Put(16, kUno, Lady); }, {kC, Lady}, 16,
       "Wrong Country"},
      {"a table", [](RulesTest&) {}, {kA, Lady}, 15, "No chair"},
      {"a panel cell", [](RulesTest&) {}, {kA, Lady}, 46, "No chair"},
      {"an empty board cell", [](RulesTest&) {}, {kA, Lady}, 1, "No chair"},
      {"a taken chair", [](RulesTest& t) { t.Put(14, kA, Gentleman); }, {kA, Lady}, 14, "Chair already occupied"},
      {"another country", [](RulesTest&) {}, {kC, Lady}, 14, "Wrong Country"},
      {"UNO card beside an empty table", [](RulesTest&) {}, {kUno, Lady}, 2, ""},
      {"UNO card beside a mixed table", [](RulesTest& t) { t.Put(14, kUno, Gentleman); }, {kUno, Lady}, 16,
       "Not a SINGLE nation table"},
      {"third lady",
       [](RulesTest& t) {
         // Table 15 already seats two ladies and a gentleman, so a third lady is refused.
         t.Put(14, kA, Lady);
         t.Put(16, kA, Gentleman);
         t.Put(2, kA, Lady);
       },
       {kA, Lady}, 28, "Too many Ladies"},
      {"third gentleman",
       [](RulesTest& t) {
         // The mirror case: two gentlemen and a lady, so a third gentleman is refused.
         t.Put(14, kA, Gentleman);
         t.Put(16, kA, Lady);
         t.Put(2, kA, Gentleman);
       },
       {kA, Gentleman}, 28, "Too many Gentlemen"},
      {"second lady alone", [](RulesTest& t) { t.Put(14, kA, Lady); }, {kA, Lady}, 2, "Cannot seat 2 Ladies alone"},
      {"second gentleman alone", [](RulesTest& t) { t.Put(14, kA, Gentleman); }, {kA, Gentleman}, 2,
       "Cannot seat 2 Gentlemen alone"},
      {"UNO card obeys its gender", [](RulesTest& t) { t.Put(14, kA, Gentleman); }, {kUno, Gentleman}, 2,
       "Cannot seat 2 Gentlemen alone"},
      {"gender rules off",
       [](RulesTest& t) {
         // With the gender rules off, two ladies may sit alone and a third may join.
         t.game.board.GenderLimit = false;
         t.Put(14, kA, Lady);
         t.Put(2, kA, Lady);
       },
       {kA, Lady}, 28, ""},
  };
  for (const Case& c : cases) {
    game.board.ResetGameFields();
    game.board.GenderLimit = true;
    // Every country gets its pair of tables in each case, so any guest has tables of its own
    // country to match.
    for (int n = 1; n <= kCountries; ++n)
      for (int t : kTablePairs[n - 1]) game.board.Cells[t].Nation = n;
    c.setUp(*this);
    const PlacementCheck check = game.board.CheckPlacement(c.guest, c.cell);
    EXPECT_EQ(check.message, c.message) << c.name;
    // A non-empty message must come with invalid 1, an empty one with 0.
    EXPECT_EQ(check.invalid, *c.message ? 1 : 0) << c.name;
    // PlacementInvalid is compared only on empty chairs, where it must agree with CheckPlacement.
    if (game.board.IsEmptyChair(c.cell)) {
      EXPECT_EQ(game.board.PlacementInvalid(c.guest, c.cell), check.invalid == 1) << c.name;
    }
  }
}

// With GenderLimit off, three ladies score 6, and a foreign lady at chair 16 halves that to 4 as
// the gender-mixed case does.
TEST_F(RulesTest, WithoutGenderLimitThreeLadiesScore) {
  game.board.GenderLimit = false;
  Put(14, kA, Lady);
  Put(2, kA, Lady);
  Put(28, kA, Lady);
  EXPECT_EQ(game.board.TableScore(15), 6);
  Put(16, kB, Lady);
  EXPECT_EQ(game.board.TableScore(15), 4);
}

}  // namespace
}  // namespace ondravel::testing
