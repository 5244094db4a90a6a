/*
 * Tests the rules of a game played by hand: the new game's deal and table countries, seating
 * guests with its refusals, exchanges and lounge places, and the end of turn with banking,
 * refills, single-nation tables, the end-of-game reasons, final scoring and passing. Started deals
 * reproducible new games; the fixture tests use ModelTest's Give, Put and LaterTurn, then act
 * through DropCard, EndTurnClick and CheckGameEnd. Outcomes carry messages, sounds and notices,
 * and the event log lists the newest entry first.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "ondravel/tests/model_fixture.h"

namespace ondravel::testing {
namespace {

// --- New game ----------------------------------------------------------------------------------

GameState Started(unsigned seed, int cards, std::vector<std::string> flags = TwelveFlags(), char first = 'M') {
  GameState game(std::move(flags));
  game.CardsPerPlayer = cards;
  game.PlayerKind[0] = first;
  // A fixed clock of 3723 seconds reads 01:02:03 in the log header.
  game.Clock = [] { return 3723.0; };
  // The fixed seed keeps each deal the same on every run.
  platform::Random random(seed, [] { return 0.0; });
  game.NewGame(random);
  return game;
}

TEST(NewGame, DealsTwoHandsAndKeepsTheUnoCardsInTheDeck) {
  for (int cards : {5, 10}) {
    const GameState game = Started(3, cards);
    // 12 countries of 8 guests and 4 UNO cards make 100 cards; 10 or 20 dealt leaves 90 or 80.
    EXPECT_EQ(game.Deck.size(), cards == 5 ? 90u : 80u);
    std::map<int, int> perCountry;
    for (int k = 0; k < 2 * cards; ++k) {
      ASSERT_TRUE(game.HandVisible[k]);
      EXPECT_NE(game.HandSlots[k].Nation, kUno);
      ++perCountry[game.HandSlots[k].Nation];
    }
    // The slot after both hands stays empty.
    EXPECT_FALSE(game.HandVisible[2 * cards]);
    for (const Guest& g : game.Deck) ++perCountry[g.Nation];
    EXPECT_EQ(perCountry[kUno], 4);
    for (int n = 1; n <= kCountries; ++n) EXPECT_EQ(perCountry[n], 8);
  }
}

TEST(NewGame, GivesEachCountryItsTablePair) {
  const GameState game = Started(3, 5);
  std::vector<std::string> used(game.CountryFiles.begin() + 1, game.CountryFiles.end());
  std::sort(used.begin(), used.end());
  EXPECT_EQ(used, TwelveFlags());
  // Each country's table pair carries that country's nation.
  for (int n = 1; n <= kCountries; ++n)
    for (int t : kTablePairs[n - 1]) EXPECT_EQ(game.board.Cells[t].Nation, n);
  EXPECT_EQ(game.NationName(kUno), "uno");
  EXPECT_EQ(game.NationName(7) + ".gif", game.CountryFiles[7]);
  EXPECT_EQ(game.PictureFile(kUno), "uno.gix");
}

TEST(NewGame, SeededDealIsPinned) {
  const GameState game = Started(42, 5);
  std::string hand;
  for (int k = 0; k < 5; ++k) hand += game.NationName(game.HandSlots[k].Nation) + GenderNames[game.HandSlots[k].Gender][0];
  std::string tables;
  for (int n = 1; n <= 4; ++n) tables += game.NationName(n);
  // Pins the deal for seed 42, so any change to shuffling or dealing shows up here.
  EXPECT_EQ(hand + " " + tables, "hGlGhLgLkL bjie");
}

TEST(NewGame, StartsTheFirstTurn) {
  GameState game = Started(3, 5);
  EXPECT_EQ(game.CurrentPlayer, 0);
  EXPECT_EQ(game.TurnNumber, 1);
  EXPECT_EQ(game.HintsLeft, 5);
  EXPECT_EQ(game.board.NextLoungeCell, 70);
  EXPECT_EQ(game.EventLog, std::vector<std::string>{"01:02:03>EVENT LOG"});
  // Player 1 moves first, so only slots 0 to 4 can be played.
  EXPECT_TRUE(game.HandCardEnabled(0));
  EXPECT_FALSE(game.HandCardEnabled(5));
  platform::Random random(1);
  const Outcome out = game.NewGame(random);
  EXPECT_EQ(out.message, "P#1 - Place your Guests");
  EXPECT_EQ(out.sounds, std::vector<std::string>{"gamestart.wav"});
  EXPECT_TRUE(out.notices.empty());
}

TEST(NewGame, NoticesAndHandSizeHeldToItsRange) {
  std::vector<std::string> eleven = TwelveFlags();
  // Eleven flags give 11 × 8 = 88 guests; hands of 10 each take 20 and the 4 UNO cards join
  // afterwards, 88 − 20 + 4 = 72.
  eleven.pop_back();
  GameState game(eleven);
  game.PlayerKind = {kAutoPlayer, kPersonPlayer};
  game.CardsPerPlayer = 14;
  platform::Random random(1);
  const Outcome out = game.NewGame(random);
  EXPECT_EQ(out.notices, (std::vector<std::string>{"Countries list not complete ( 11)", "First player is AutoMove, will begin"}));
  // The asked hand size of 14 is held to 10.
  EXPECT_EQ(game.CardsPerPlayer, 10);
  EXPECT_EQ(game.Deck.size(), 88u - 20u + 4u);
  EXPECT_TRUE(game.AutoToMove());
}

// --- Seating by hand ---------------------------------------------------------------------------

using SeatingTest = ModelTest;

TEST_F(SeatingTest, FirstGuestOfTheGameMayScoreNothingButNotTheSecond) {
  Give(0, kA, Gentleman);
  Give(1, kB, Gentleman);
  Outcome out = game.DropCard(0, 14);
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(out.sounds, std::vector<std::string>{"cardplaced.wav"});
  EXPECT_EQ(game.EventLog.front(), "P#1:Card: 1 > 14 score= 0");
  EXPECT_FALSE(game.HandVisible[0]);
  // Chair 14 is one of table 15's four chairs, so three remain.
  EXPECT_EQ(game.board.Cells[15].ChairsLeft, 3);

  out = game.DropCard(1, 18);
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(out.message, "No score for this placement");
  EXPECT_EQ(out.sounds, std::vector<std::string>{"error.wav"});
  EXPECT_EQ(game.EventLog.front(), "P#1:No score for this placement");
  EXPECT_EQ(game.board.Cells[18].Nation, kNoNation);
  EXPECT_TRUE(game.HandVisible[1]);
  // The refused guest leaves the count at the one already seated.
  EXPECT_EQ(game.GuestsThisTurn, 1);
}

TEST_F(SeatingTest, ALaterNothingScoringGuestCountsOnTheTurnsScore) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kB, Gentleman);
  EXPECT_TRUE(game.DropCard(0, 2).accepted);
  EXPECT_EQ(game.CurrentScore[0], "04");
  // After a guest that scored, a guest that scores nothing is accepted and the turn's score stays
  // at 04.
  EXPECT_TRUE(game.DropCard(1, 18).accepted);
  EXPECT_EQ(game.CurrentScore[0], "04");
  Give(2, kA, Gentleman);
  // A third guest is refused even though chair 28 would score.
  EXPECT_EQ(game.DropCard(2, 28).message, "Only 2 guests in one turn");
}

TEST_F(SeatingTest, RefusalsLeaveEverythingAsItWas) {
  Put(16, kUno, Lady);
  Give(0, kB, Gentleman);
  Give(1, kB, Lady);
  // An exchange on the first turn is refused by its own message.
  EXPECT_EQ(game.DropCard(1, 16).message, "UNO exchange not valid first turn");
  LaterTurn();
  // A Gentleman onto the UNO Lady is refused; the next test accepts the Lady from slot 1 on the
  // same cell.
  EXPECT_EQ(game.DropCard(0, 16).message, "Invalid UNO exchange");
  EXPECT_EQ(game.DropCard(0, 15).message, "No chair");
  EXPECT_EQ(game.board.Cells[16].Nation, kUno);
  EXPECT_TRUE(game.UnDoList.empty());
  EXPECT_EQ(game.GuestsThisTurn, 0);
}

TEST_F(SeatingTest, AnExchangeFillsTheTurnAndShowsItsMarker) {
  LaterTurn();
  Put(16, kUno, Lady);
  Give(1, kB, Lady);
  const Outcome out = game.DropCard(1, 16);
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(out.sounds, std::vector<std::string>{"unoswap.wav"});
  // The score shows X and the gender of the swapped guest instead of a number, and the exchange
  // counts as both guests of the turn.
  EXPECT_EQ(game.CurrentScore[0], "XL");
  EXPECT_EQ(game.GuestsThisTurn, 2);
  EXPECT_EQ(game.board.Cells[16].Nation, kB);
  EXPECT_EQ(game.HandSlots[1], (Guest{kUno, Lady}));
  EXPECT_FALSE(game.HandVisible[1]);
  EXPECT_EQ(game.EventLog.front(), "P#1:Card: 2 swapped with 16");
}

TEST_F(SeatingTest, ALoungePlaceShowsTheSumAndEndsThePlacements) {
  LaterTurn();
  Put(14, kA, Gentleman);
  for (int c = 70; c <= 74; ++c) Put(c, kC, Lady);
  // Cells 70 to 74 are filled; 83 is lounge place 6, worth -2.
  game.board.NextLoungeCell = 83;
  Give(0, kA, Lady);
  Give(1, kB, Lady);
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  const Outcome out = game.DropCard(1, 83);
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(out.sounds, (std::vector<std::string>{"placeinlounge.wav", "cardplaced.wav"}));
  // The turn's shown score is the sum, 4 − 2 = 2, while TurnScore holds -2.
  EXPECT_EQ(game.CurrentScore[0], "02");
  EXPECT_EQ(game.TurnScore, -2);
  EXPECT_EQ(game.GuestsThisTurn, 2);
  EXPECT_EQ(game.EventLog.front(), "P#1:Card: 2 > 83 score=-2");
}

// --- End of turn -------------------------------------------------------------------------------

using EndOfTurnTest = ModelTest;

TEST_F(EndOfTurnTest, APersonMustPlaceAGuestWhenOneCanBePlaced) {
  LaterTurn();
  Give(0, kA, Lady);
  // Slot 5 gives player 2 a card, so the game does not end while player 1 is told to place.
  Give(5, kA, Lady);
  const Outcome out = game.EndTurnClick();
  EXPECT_FALSE(out.accepted);
  EXPECT_EQ(out.sounds, (std::vector<std::string>{"command.wav", "error.wav"}));
  EXPECT_EQ(game.EventLog.front(), "P#1:Player#1 must place a Guest");
  EXPECT_EQ(game.CurrentPlayer, 0);
}

TEST_F(EndOfTurnTest, BanksRefillsAndPassesTheTurn) {
  LaterTurn();
  game.PlayerKind = {kPersonPlayer, kPersonPlayer};
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(3, kC, Lady);
  Give(5, kC, Lady);
  game.Deck.assign(10, Guest{kC, Gentleman});
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  const Outcome out = game.EndTurnClick();
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(out.sounds, (std::vector<std::string>{"command.wav", "nextmove.wav"}));
  EXPECT_EQ(out.message, "P#2 - Place your Guests");
  EXPECT_EQ(game.PlayerScore[0], 4);
  EXPECT_EQ(game.PlayerScoreText(0), "004");
  EXPECT_EQ(game.CurrentScore[0], "00");
  EXPECT_EQ(game.CurrentPlayer, 1);
  EXPECT_EQ(game.TurnNumber, 4);
  // Only slot 0, which was played, is refilled from the deck, 10 down to 9.
  EXPECT_EQ(game.HandSlots[0], (Guest{kC, Gentleman}));
  EXPECT_TRUE(game.HandVisible[0]);
  EXPECT_EQ(game.Deck.size(), 9u);
  EXPECT_EQ(game.EventLog.front(), "P#1:New card: 1 C Gentleman");
  EXPECT_TRUE(game.UnDoList.empty());
  // Player 2's slots from 5 upwards are now the playable ones.
  EXPECT_TRUE(game.HandCardEnabled(5));
  EXPECT_FALSE(game.HandCardEnabled(0));
}

TEST_F(EndOfTurnTest, SingleNationTablesAreCreditedOnceAndCostHandCards) {
  LaterTurn();
  game.board.GenderLimit = false;
  // Tables 17 and 19 (country B) lack only their shared chair 18; table 15 lacks chair 14.
  for (int c : {16, 4, 30, 20, 6, 32}) Put(c, kB, c % 4 == 0 ? Lady : Gentleman);
  Put(2, kA, Lady);
  Give(0, kB, Lady);
  Give(1, kA, Gentleman);
  Give(2, kC, Lady);
  Give(5, kC, Lady);
  game.Deck.assign(10, Guest{kC, Gentleman});
  ASSERT_TRUE(game.DropCard(1, 14).accepted);
  // Chair 18 is shared by tables 17 and 19 and completes both with Country B guests.
  ASSERT_TRUE(game.DropCard(0, 18).accepted);
  const Outcome out = game.EndTurnClick();
  EXPECT_NE(std::find(out.sounds.begin(), out.sounds.end(), "1nationtablemade.wav"), out.sounds.end());
  const std::vector<std::string> log(game.EventLog.begin(), game.EventLog.begin() + 3);
  EXPECT_EQ(log, (std::vector<std::string>{"P#1:Remove card 2 from allocation", "P#1:Remove card 1 from allocation",
                                           "P#1:Made 2 single nation table: (17,19)"}));
  // Each completed table costs a hand card, slots 0 and 1 here, which are withdrawn and not
  // refilled, so the deck stays at 10.
  EXPECT_TRUE(game.Withdrawn[0] && game.Withdrawn[1]);
  EXPECT_FALSE(game.HandVisible[0] || game.HandVisible[1]);
  // Credited tables go back to having no guest yet, so they are not counted again.
  EXPECT_EQ(game.board.Cells[17].NationState, kNoGuestYet);
  EXPECT_EQ(game.board.Cells[19].NationState, kNoGuestYet);
  EXPECT_EQ(game.Deck.size(), 10u);
}

TEST_F(EndOfTurnTest, EachReasonEndsTheGame) {
  struct Case {
    const char* name;
    std::function<void(EndOfTurnTest&)> setUp;
    const char* reason;
  } cases[] = {
      {"last lounge place", [](EndOfTurnTest& t) { t.Put(113, kC, Lady); }, "All Lounge positions have been filled"},
      {"no empty chair",
       [](EndOfTurnTest& t) {
         for (int k = 1; k <= kChairs; ++k) t.game.board.Cells[t.game.board.ChairList[k]].Nation = kC;
       },
       "No more chairs left to occupy"},
      {"four cards left", [](EndOfTurnTest& t) { t.game.Deck.resize(4); }, "No more cards left"},
      {"three cards left", [](EndOfTurnTest& t) { t.game.Deck.resize(3); }, "No more cards left"},
      {"player 1 out of cards", [](EndOfTurnTest& t) { t.game.HandVisible[1] = false; }, "Player#1 is out of cards"},
      {"player 1 out of cards, four left",
       [](EndOfTurnTest& t) {
         t.game.HandVisible[1] = false;
         // Running out of cards is reported before a short deck.
         t.game.Deck.resize(4);
       },
       "Player#1 is out of cards"},
      {"player 2 out of cards", [](EndOfTurnTest& t) { t.game.HandVisible[5] = false; }, "Player#2 is out of cards"},
  };
  for (const Case& c : cases) {
    // SetUp resets the fixture so that each case starts from the same position.
    SetUp();
    // Slots 1 and 5 give each player a card; the out-of-cards cases hide one of them.
    Give(1, kC, Gentleman);
    Give(5, kC, Lady);
    game.Deck.assign(10, Guest{kC, Gentleman});
    c.setUp(*this);
    EXPECT_EQ(game.CheckGameEnd(), c.reason) << c.name;
  }
  SetUp();
  Give(1, kC, Gentleman);
  Give(5, kC, Lady);
  // Five cards in the deck still let the game go on; four or fewer end it.
  game.Deck.assign(5, Guest{kC, Gentleman});
  EXPECT_EQ(game.CheckGameEnd(), "") << "five cards left";
}

TEST_F(EndOfTurnTest, FinalScoresChargeTheCardsLeftInHand) {
  LaterTurn();
  game.PlayerKind = {kPersonPlayer, kPersonPlayer};
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kUno, Lady);
  Give(5, kC, Lady);
  game.PlayerScore = {10, 3};
  game.Deck.resize(4);
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  const Outcome out = game.EndTurnClick();
  // 10 + 4 - 10 for the UNO card; 3 - 5.
  EXPECT_EQ(game.PlayerScore, (std::array<int, 2>{4, -2}));
  EXPECT_EQ(game.PlayerScoreText(1), "-002");
  EXPECT_EQ(out.notices, std::vector<std::string>{"The game has ended\r\nNo more cards left\r\n\r\nPlayer#1 has won\r\n\r\n"
                                                   "Click NewGame to start another game"});
  EXPECT_EQ(out.sounds.back(), "player1won.wav");
  EXPECT_EQ(game.EventLog.front(), "End:P#1 score=4, P#2 score=-2");
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.CurrentPlayer, 0);

  // Nothing can be played any more.
  EXPECT_FALSE(game.EndTurnClick().accepted);
  EXPECT_FALSE(game.DropCard(1, 28).accepted);
  EXPECT_EQ(game.UndoClick().sounds, std::vector<std::string>{"error.wav"});
  EXPECT_FALSE(game.HintClick().move);
  EXPECT_FALSE(game.HandCardEnabled(1));
  EXPECT_FALSE(game.AutoToMove());
}

TEST_F(EndOfTurnTest, EqualScoresAreADraw) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(5, kC, Lady);
  game.PlayerScore = {0, 9};
  game.Deck.resize(4);
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  const Outcome out = game.EndTurnClick();
  // 0 + 4 for the seat, and 9 − 5 for the card left in player 2's hand, give 4 each.
  EXPECT_EQ(game.PlayerScore, (std::array<int, 2>{4, 4}));
  ASSERT_EQ(out.notices.size(), 1u);
  EXPECT_NE(out.notices[0].find("\r\n\r\nIts a draw\r\n"), std::string::npos);
  EXPECT_EQ(out.sounds.back(), "soundon.wav");
}

TEST_F(EndOfTurnTest, AnExchangeAfterAGuestRefillsOnlyItsOwnSlotAndKeepsThePoints) {
  LaterTurn();
  game.PlayerKind = {kPersonPlayer, kPersonPlayer};
  Put(14, kA, Gentleman);
  Put(16, kUno, Gentleman);
  Give(0, kA, Lady);
  Give(1, kB, Gentleman);
  Give(3, kC, Lady);
  Give(5, kC, Lady);
  game.Deck.assign(10, Guest{kC, Lady});
  ASSERT_TRUE(game.DropCard(0, 2).accepted);
  // The Gentleman swaps with the UNO Gentleman on 16, so the marker is XG.
  ASSERT_TRUE(game.DropCard(1, 16).accepted);
  EXPECT_EQ(game.CurrentScore[0], "XG");
  game.EndTurnClick();
  // Chair 2 made table 15 a table of three (the UNO card on 16 included).
  EXPECT_EQ(game.PlayerScore[0], 6);
  EXPECT_EQ(game.HandSlots[0], (Guest{kC, Lady}));
  // The UNO card taken by the exchange stays in slot 1; only slot 0 draws from the deck.
  EXPECT_EQ(game.HandSlots[1], (Guest{kUno, Gentleman}));
  EXPECT_EQ(game.Deck.size(), 9u);
  EXPECT_EQ(game.EventLog[0], "P#1:Swapped UNO card: 2 uno Gentleman");
  EXPECT_EQ(game.EventLog[1], "P#1:New card: 1 C Lady");
}

TEST_F(EndOfTurnTest, AHandThatCanBePlacedNowherePasses) {
  LaterTurn();
  game.PlayerKind = {kPersonPlayer, kPersonPlayer};
  // Both hands hold only an UNO card, which cannot be placed anywhere.
  Give(0, kUno, Lady);
  Give(5, kUno, Gentleman);
  game.Deck.assign(10, Guest{kC, Lady});
  // A person is let to end the turn without placing when no guest of theirs can be placed.
  Outcome out = game.EndTurnClick();
  EXPECT_TRUE(out.accepted);
  EXPECT_EQ(game.CurrentPlayer, 1);
  EXPECT_FALSE(game.GameOver);
  // When neither player can place anything the game ends instead of passing for ever.
  out = game.EndTurnClick();
  EXPECT_TRUE(game.GameOver);
  EXPECT_EQ(game.EndReason, "No player can place a Guest");
}

}  // namespace
}  // namespace ondravel::testing
