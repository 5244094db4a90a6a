/*
 * Tests the automatic player: the fixed-column move text and its parser, the fallbacks of the move
 * list, the choice with its look-ahead and fifth lounge place, and the automatic turn run whole or
 * in steps, with its log, scores and hints. Fixture tests build positions with ModelTest's Give,
 * Put and LaterTurn, then call GenerateMoves, ChooseAutoMove, PlayAutoTurn or HintClick on the
 * shared game. Seeded self-play runs the fast search and the plain search of literal_search.h on
 * separate copies of each position and requires the same text. Event logs are read newest first,
 * so index 0 is the latest entry.
 */
#include <algorithm>

#include "ondravel/testing/literal_search.h"
#include "ondravel/tests/model_fixture.h"

namespace ondravel::testing {
namespace {

using AutoMoveTest = ModelTest;

// Turns a move list into its texts, so that whole lists compare in one assertion and print
// readably when they differ.
std::vector<std::string> Texts(const MovesList& moves) {
  std::vector<std::string> texts;
  for (const GuestMove& m : moves) texts.push_back(m.Text());
  return texts;
}

TEST(GuestMoveText, FixedColumnsBothWays) {
  // Fields in order are score, kind, slot and cell, with a second slot and cell for a double; the
  // text pads them to two, two and three digits, so 5, 3, 41 becomes "05S03@041".
  const GuestMove single{5, 'S', 3, 41};
  const GuestMove twice{12, 'D', 1, 16, 4, 2};
  EXPECT_EQ(single.Text(), "05S03@041");
  EXPECT_EQ(twice.Text(), "12D01@016,04@002");
  EXPECT_EQ(GuestMove::Parse("05S03@041"), single);
  EXPECT_EQ(GuestMove::Parse("12D01@016,04@002"), twice);
  // Each string breaks one rule: empty, a two-digit cell, a D with only one placement, an S with
  // two, an unknown kind letter and a non-digit score.
  for (const char* bad : {"", "05S03@04", "05D03@041", "05S03@041,01@002", "05Q03@041", "xxS03@041"})
    EXPECT_FALSE(GuestMove::Parse(bad)) << bad;
}

// On the first turn two Country A guests of opposite gender can fill two chairs of table 15
// (chairs 14, 16, 2, 28), so only doubles scoring 4 are listed.
TEST_F(AutoMoveTest, FirstTurnListsOnlyScoringDoublesOrElseTheFirstSingle) {
  Give(0, kA, Gentleman);
  Give(1, kA, Lady);
  MovesList moves = game.GenerateMoves(0);
  ASSERT_FALSE(moves.empty());
  EXPECT_TRUE(std::all_of(moves.begin(), moves.end(), [](const GuestMove& m) { return m.kind == 'D' && m.score == 4; }));
  // The lowest pairing comes first: slot 0 to chair 2, slot 1 to chair 14.
  EXPECT_EQ(moves.front().Text(), "04D00@002,01@014");
  // The mirror move is another move.
  EXPECT_NE(std::find(moves.begin(), moves.end(), GuestMove{4, 'D', 1, 2, 0, 14}), moves.end());

  // Two gentlemen make no scoring double, so the list falls back to a single one-placement move
  // that scores nothing.
  Give(1, kA, Gentleman);
  EXPECT_EQ(Texts(game.GenerateMoves(0)), std::vector<std::string>{"00S00@002"});
}

// With nothing that scores, an exchange with the UNO card on 16 comes first: slot 1 swapped, score
// 00.
TEST_F(AutoMoveTest, FallbacksWhenNothingScores) {
  LaterTurn();
  Put(16, kUno, Lady);
  Give(0, kC, Gentleman);
  Give(1, kB, Lady);
  EXPECT_EQ(Texts(game.GenerateMoves(0)), std::vector<std::string>{"00X01@016"});

  // Hiding slot 1 removes the exchange, and the next fallback sends slot 0 to the next lounge
  // place, 70.
  game.HandVisible[1] = false;
  EXPECT_EQ(Texts(game.GenerateMoves(0)), std::vector<std::string>{"00B00@070"});

  // A hand that holds only an UNO card gets an empty list, and the empty list is written to the
  // log.
  Give(0, kUno, Gentleman);
  EXPECT_TRUE(game.GenerateMoves(0).empty());
  EXPECT_EQ(game.EventLog.front(), "P#1:There is no remaining move");
}

TEST_F(AutoMoveTest, CardsOutOfTheHandAreNeverMoved) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kA, Lady);
  game.HandVisible[0] = false;
  // Slot 0 is out of the hand, so no listed move may name it as its first card.
  for (const GuestMove& m : game.GenerateMoves(0)) EXPECT_NE(m.k1, 0) << m.Text();
}

TEST_F(AutoMoveTest, SecondUnoCardIsNotSeatedAtATableTheFirstMadeMixed) {
  LaterTurn();
  Put(40, kA, Gentleman);
  Give(0, kUno, Gentleman);
  Give(1, kUno, Lady);
  const MovesList moves = game.GenerateMoves(0);
  ASSERT_FALSE(moves.empty());
  // Only doubles are checked: no table may have both chairs of the move around it, so no two
  // ChairTables entries of c1 and c2 can match above zero.
  for (const GuestMove& m : moves) {
    if (!m.IsDouble()) continue;
    for (int t1 : game.board.ChairTables[m.c1])
      for (int t2 : game.board.ChairTables[m.c2]) EXPECT_FALSE(t1 > 0 && t1 == t2) << m.Text();
  }
}

TEST_F(AutoMoveTest, FifthLoungePlaceTakesTheFirstFreeCard) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kUno, Lady);
  Give(1, kA, Lady);
  Give(2, kC, Gentleman);
  // Lounge cells 70 to 73 are filled, so the next lounge place is 74.
  game.board.NextLoungeCell = kFifthLoungeCell;
  for (int c = 70; c < 74; ++c) Put(c, kC, Lady);
  const auto move = game.ChooseAutoMove(0);
  ASSERT_TRUE(move);
  // Slot 0 holds an UNO card, so the fifth lounge place takes slot 2, the next card left in the
  // hand besides the one the chosen move uses.
  EXPECT_EQ(move->Text(), "00B02@074");

  // With no other card than the chosen one and an UNO card, the chosen move stands.
  game.HandVisible[2] = false;
  // With slot 2 hidden only the UNO card is left over, and the chosen single stands.
  EXPECT_EQ(game.ChooseAutoMove(0)->kind, 'S');
}

// The fast search must list and choose exactly what the plain search does.
TEST(AutoMoveChoice, SameAsThePlainSearchOverSeededGames) {
  // Seeds 1 to 30 give hand sizes 5 + seed % 6, from 5 to 10, and turn the gender limit off for
  // seeds 7, 14, 21 and 28.
  int positions = 0;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    GameState game = literal::NewSelfPlayGame(seed, 5 + static_cast<int>(seed % 6));
    game.board.GenderLimit = seed % 7 != 0;
    while (game.AutoToMove()) {
      for (int player : {0, 1}) {
        // Both searches get their own copy because they take the game by reference; the next check
        // requires that listing moves leaves the board cells as they were.
        GameState fast = game, plain = game;
        ASSERT_EQ(Texts(fast.GenerateMoves(player)), literal::GenerateMoves(plain, player))
            << "seed " << seed << " turn " << game.TurnNumber;
        EXPECT_EQ(fast.board.Cells, game.board.Cells);
      }
      // The choice is compared for the player to move, with "" standing for no move on both sides,
      // before the shared game advances by one automatic turn.
      GameState fast = game, plain = game;
      const auto chosen = fast.ChooseAutoMove(game.CurrentPlayer);
      ASSERT_EQ(chosen ? chosen->Text() : "", literal::ChooseAutoMove(plain, game.CurrentPlayer))
          << "seed " << seed << " turn " << game.TurnNumber;
      ++positions;
      game.PlayAutoTurn();
    }
  }
  // A floor on the positions compared, so that games ending early cannot leave the agreement
  // barely tested.
  EXPECT_GT(positions, 1000) << positions;
}

TEST(AutoMoveChoice, SameAsThePlainSearchInTheWorstCase) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    // Only the fast copy's choice is dereferenced, since WorstCase gives player 0 ten cards to
    // play.
    GameState fast = literal::WorstCase(seed), plain = fast;
    EXPECT_EQ(fast.ChooseAutoMove(0)->Text(), literal::ChooseAutoMove(plain, 0));
  }
}

// Counts every card still in the game: the deck, guests on chairs and lounge places, and cards
// visible in either hand; table cells are skipped because they carry their country's nation too.
int CardsInPlay(const GameState& game) {
  int cards = static_cast<int>(game.Deck.size());
  for (int c = 1; c <= NumCells; ++c) cards += game.board.Cells[c].Nation != kNoNation && game.board.Cells[c].Kind != Table;
  for (int k = 0; k < 2 * game.CardsPerPlayer; ++k) cards += game.HandVisible[k];
  return cards;
}

// Counts UNO cards in the deck, on the board and in visible hand slots; self-play must keep all
// four.
int UnoCards(const GameState& game) {
  int uno = static_cast<int>(std::count_if(game.Deck.begin(), game.Deck.end(), [](const Guest& g) { return g.Nation == kUno; }));
  for (int c = 1; c <= NumCells; ++c) uno += game.board.Cells[c].Nation == kUno;
  for (int k = 0; k < 2 * game.CardsPerPlayer; ++k) uno += game.HandVisible[k] && game.HandSlots[k].Nation == kUno;
  return uno;
}

// Two hundred seeded self-play games; after every turn no card is lost or doubled, each table's
// ChairsLeft equals a fresh count of its empty chairs, and the undo list is empty.
TEST(SelfPlay, InvariantsHoldAfterEveryTurn) {
  for (unsigned seed = 100; seed < 300; ++seed) {
    GameState game = literal::NewSelfPlayGame(seed, 5 + static_cast<int>(seed % 6));
    int turns = 0;
    while (game.AutoToMove()) {
      game.PlayAutoTurn();
      ++turns;
      ASSERT_EQ(CardsInPlay(game), kDeckCards) << "seed " << seed << " turn " << turns;
      ASSERT_EQ(UnoCards(game), 4) << "seed " << seed;
      for (int i = 1; i <= kTables; ++i) {
        const int t = game.board.TableList[i];
        int empty = 0;
        for (int c : game.board.TableChairs[t]) empty += game.board.IsEmptyChair(c);
        ASSERT_EQ(game.board.Cells[t].ChairsLeft, empty) << "seed " << seed << " table " << t;
      }
      ASSERT_TRUE(game.UnDoList.empty());
      // A game that runs 200 turns counts as stuck and fails.
      ASSERT_LT(turns, 200) << "seed " << seed;
    }
    EXPECT_TRUE(game.GameOver) << "seed " << seed;
    EXPECT_FALSE(game.EndReason.empty());
  }
}

TEST(SelfPlay, AnAutomaticTurnRunsAsSteps) {
  GameState game = literal::MidGame(7, 6);
  ASSERT_TRUE(game.AutoToMove());
  const int player = game.CurrentPlayer;
  std::vector<AutoActionKind> kinds;
  while (true) {
    // NextAutoAction previews the step that StepAutoTurn then carries out, so the kind and slot of
    // the two must match.
    const AutoAction next = game.NextAutoAction();
    const AutoStep step = game.StepAutoTurn();
    EXPECT_EQ(step.action.kind, next.kind);
    EXPECT_EQ(step.action.slot, next.slot);
    kinds.push_back(step.action.kind);
    if (step.action.kind == AutoActionKind::Announce) {
      EXPECT_EQ(step.outcome.message, "Player" + Str(player + 1) + " Automove...");
    }
    // A seating step hides the hand slot it used and puts that card's nation on its cell.
    if (step.action.kind == AutoActionKind::Seat) {
      EXPECT_FALSE(game.HandVisible[step.action.slot]);
      EXPECT_EQ(game.board.Cells[step.action.cell].Nation, game.HandSlots[step.action.slot].Nation);
    }
    if (step.action.kind == AutoActionKind::EndTurn) break;
  }
  // An automatic turn begins with an announce and a choose and ends with EndTurn; afterwards the
  // other player, also automatic in self-play, is next to announce.
  ASSERT_GE(kinds.size(), 4u);
  EXPECT_EQ(kinds[0], AutoActionKind::Announce);
  EXPECT_EQ(kinds[1], AutoActionKind::Choose);
  EXPECT_EQ(game.CurrentPlayer, 1 - player);
  EXPECT_EQ(game.NextAutoAction().kind, AutoActionKind::Announce);
}

TEST_F(AutoMoveTest, AnAutomaticTurnLogsScoresAndBanks) {
  LaterTurn();
  game.PlayerKind = {kAutoPlayer, kPersonPlayer};
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kC, Gentleman);
  Give(5, kC, Lady);
  game.Deck.assign(10, Guest{kC, Lady});
  const Outcome out = game.PlayAutoTurn();
  // Three entries newest first: the refill of slot 0, the seat of card 1 on chair 28 beside the
  // Country A gentleman on 14 for 4, and the announcement.
  ASSERT_EQ(game.EventLog.size(), 3u) << ::testing::PrintToString(game.EventLog);
  EXPECT_EQ(game.EventLog[2], "P#1:Player 1 Automove...");
  EXPECT_EQ(game.EventLog[1], "P#1:Card: 1 > 28 score= 4");
  EXPECT_EQ(game.EventLog[0], "P#1:New card: 1 C Lady");
  EXPECT_EQ(game.PlayerScore[0], 4);
  // Player 2 is a person, so the turn passes and no further automatic turn runs.
  EXPECT_EQ(game.CurrentPlayer, 1);
  EXPECT_EQ(out.sounds, (std::vector<std::string>{"cardplaced.wav", "nextmove.wav"}));
}

TEST_F(AutoMoveTest, ExecuteAutoMoveSeatsBothGuestsOfADoubleAndAddsTheirScores) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  Give(1, kA, Gentleman);
  // Chair 2 makes table 15 a pair (4); chair 28 then makes it three (6) beside empty table 41.
  EXPECT_EQ(game.ExecuteAutoMove(GuestMove{6, 'D', 0, 2, 1, 28}), 10);
  EXPECT_EQ(game.board.Cells[2].Nation, kA);
  EXPECT_EQ(game.board.Cells[28].Gender, Gentleman);
  // Chairs 14, 2 and 28 are taken, leaving only 16 free at table 15.
  EXPECT_EQ(game.board.Cells[15].ChairsLeft, 1);
  EXPECT_EQ(game.EventLog[1], "P#1:Card: 1 > 2 score= 4");
  EXPECT_EQ(game.EventLog[0], "P#1:Card: 2 > 28 score= 6");
  // Executing a move directly leaves no automatic step pending.
  EXPECT_EQ(game.NextAutoAction().kind, AutoActionKind::None);
}

TEST_F(AutoMoveTest, AnAutomaticPlayerWithoutMovePassesItsTurn) {
  LaterTurn();
  game.PlayerKind = {kAutoPlayer, kPersonPlayer};
  Give(0, kUno, Gentleman);
  Give(5, kC, Lady);
  // Every lounge place except 113 is filled, and the only card in player 1's hand is an UNO card.
  for (int c = 70; c <= 113; ++c)
    if (game.board.Cells[c].Kind == Lounge && c != 113) Put(c, kC, Lady);
  game.board.NextLoungeCell = 113;
  game.Deck.assign(10, Guest{kC, Lady});
  game.PlayAutoTurn();
  EXPECT_EQ(game.CurrentPlayer, 1);
  ASSERT_EQ(game.EventLog.size(), 3u) << ::testing::PrintToString(game.EventLog);
  EXPECT_EQ(game.EventLog[0], "P#1:There are no remaining moves");
}

TEST_F(AutoMoveTest, HintsShowTheChoiceFiveTimesAGame) {
  LaterTurn();
  Put(14, kA, Gentleman);
  Give(0, kA, Lady);
  // Chairs 2 and 28 both score 4 for slot 0; the same hint comes back each time because it seats
  // nothing, as the empty chair 2 shows at the end.
  for (int i = 0; i < kHints; ++i) {
    const Hint hint = game.HintClick();
    ASSERT_TRUE(hint.move);
    // Equal in every other way, the higher cell wins.
    EXPECT_EQ(hint.move->Text(), "04S00@028");
    EXPECT_EQ(hint.message, "Player 1 Hint...");
  }
  EXPECT_EQ(game.EventLog.front(), "P#1:Player 1 Hint...");
  // Once kHints hints have been given, a further click is refused with a notice and no move.
  const Hint refused = game.HintClick();
  EXPECT_FALSE(refused.move);
  EXPECT_EQ(refused.notice, "Cannot have more than 5 hints during a game");
  EXPECT_EQ(game.board.Cells[2].Nation, kNoNation);
}

}  // namespace
}  // namespace ondravel::testing
