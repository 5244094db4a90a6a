#pragma once

// The whole state of a game of Ondravel without a window: the board, the countries, the deck, both
// hands, the turn, the scores, the undo list of the turn, the event log and the automatic player.
//
// How the window uses it
// ----------------------
// Every command changes the state completely and returns an Outcome: the sounds to play in order,
// the new text of the message line (when it changes) and notices for message boxes. The window
// plays the sounds, shows the notices and then repaints everything from the state: the cells
// (board.Cells: Nation codes, PictureFile and NationName for flags and table labels), the hand
// cards (HandVisible, HandSlots, HandCardEnabled; card k stands at
// HandSlotPosition(HandPosition(k))), the cards left (Deck.size()), the score captions
// (PlayerScoreText, CurrentScore), the event log and the player to move (CurrentPlayer).
//
//   New game:         NewGame(random)                        (then run automatic turns, below)
//   A card dropped:   DropCard(k, cell)   (an off-board drop never reaches the model)
//   End Turn button:  EndTurnClick()
//   Undo button:      UndoClick()
//   Hint button:      HintClick()  ->  Hint::move to show for 3.5 s, or Hint::notice
//   Game over:        GameOver (the Halt button then reads "NewGame"); every command is refused.
//
// Automatic turns never nest: after any command, while AutoToMove() is true the window drives one
// automatic turn after the other from its event loop, one step per call:
//
//   AutoAction next = NextAutoAction();  // what the next step will do, before it does it
//   (for Seat, Exchange and Lounge the window may first slide card next.slot to next.cell)
//   AutoStep done = StepAutoTurn();       // do it; play done.outcome
//
// The steps of one turn are Announce (log line and message, before the long work), Choose (the
// move is generated and ranked), one placement step per card of the move (Seat, Exchange or
// Lounge) and EndTurn (the turn is banked and passed on). Halting is simply not asking for the next
// step; nothing of the state changes between steps. PlayAutoTurn runs all steps of one turn at
// once (self-play, tests).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ondravel/model/board.h"
#include "ondravel/model/moves.h"
#include "platform/core/random.h"

namespace ondravel {

inline constexpr int kMinCardsPerPlayer = 5;
inline constexpr int kMaxCardsPerPlayer = 10;
inline constexpr int kHandCards = 2 * kMaxCardsPerPlayer;
inline constexpr int kGuestsPerTurn = 2;
inline constexpr int kHints = 5;
// The deck holds 8 guests per country and four UNO cards.
inline constexpr int kDeckCards = 8 * kCountries + 4;
// At this many cards or fewer left in the deck the game is over, so a refill never finds it empty.
inline constexpr int kLastCards = 4;
inline constexpr char kPersonPlayer = 'M';
inline constexpr char kAutoPlayer = 'A';

// Table pairs of the twelve countries, country 1 first.
inline constexpr std::array<std::array<int, 2>, kCountries> kTablePairs = {{
    {15, 41}, {67, 93}, {119, 145}, {17, 19}, {21, 23}, {25, 51},
    {77, 103}, {129, 155}, {43, 49}, {121, 127}, {147, 149}, {151, 153}}};

// Str(v): the number with a leading blank when it is not negative.
std::string Str(int v);
// v with at least `digits` digits; a negative value keeps its minus sign in front ("-02").
std::string Digits(int v, int digits);

struct Outcome {
  // The command changed the game.
  bool accepted = false;
  std::vector<std::string> sounds;
  // New text of the message line; unset when it stays.
  std::optional<std::string> message;
  // Texts of message boxes with an OK button, shown in this order.
  std::vector<std::string> notices;
};

struct Hint {
  // A refusal to show in a message box ("Cannot have more than 5 hints during a game").
  std::string notice;
  // The move to show; unset when there is none.
  std::optional<GuestMove> move;
  // Played when the hint starts, and when it has been shown.
  std::vector<std::string> sounds;
  std::string closingSound;
  // The message line while the hint is worked out and shown ("Player 1 Hint...").
  std::optional<std::string> message;
};

enum class AutoActionKind { None, Announce, Choose, Seat, Exchange, Lounge, EndTurn };

struct AutoAction {
  AutoActionKind kind = AutoActionKind::None;
  // Seat, Exchange, Lounge: the hand card and the cell it goes to.
  int slot = -1;
  int cell = 0;
};

struct AutoStep {
  AutoAction action;
  Outcome outcome;
};

class GameState {
 public:
  explicit GameState(std::vector<std::string> countries = {});

  // --- Options (set by the window) -------------------------------------------------------------
  std::array<char, 2> PlayerKind = {kPersonPlayer, kAutoPlayer};
  int CardsPerPlayer = kMinCardsPerPlayer;
  bool LookAheadOn = true;
  bool Animate = false;
  // The flag files in use, in their order; NewGame gives them to the table pairs.
  std::vector<std::string> Countries;
  // The time of day for the log header, seconds since midnight.
  std::function<double()> Clock = &platform::Random::TimeOfDay;

  // --- Board and cards -------------------------------------------------------------------------
  Board board;
  // Flag file of country code 1..12 in this game ("" for code 0).
  std::array<std::string, kCountries + 1> CountryFiles;
  // The guest of hand card k (Nation, Gender), as HandSlots holds them.
  std::array<Guest, kHandCards> HandSlots{};
  std::array<bool, kHandCards> HandVisible{};
  std::array<bool, kHandCards> Withdrawn{};
  // Top card first.
  std::vector<Guest> Deck;

  // --- Turn state ------------------------------------------------------------------------------
  int CurrentPlayer = 0;
  int TurnNumber = 1;
  int GuestsThisTurn = 0;
  int TurnScore = 0;
  int HintsLeft = kHints;
  std::array<int, 2> PlayerScore{};
  // Caption of the turn score of each player: two digits, or "XG"/"XL" after an exchange by hand.
  std::array<std::string, 2> CurrentScore = {"00", "00"};
  // Undo records of this turn, newest first.
  std::vector<std::string> UnDoList;
  // The event log, newest line first.
  std::vector<std::string> EventLog;
  bool GameOver = false;
  std::string EndReason;

  // --- Names -----------------------------------------------------------------------------------
  // The country of a nation code ("uno" for kUno, "" for none).
  std::string NationName(int nation) const;
  // Flag file of a hand card or cell guest ("uno.gix" for an UNO card).
  std::string PictureFile(int nation) const;

  // --- Hands -----------------------------------------------------------------------------------
  int FirstCard(int player) const { return player == 0 ? 0 : CardsPerPlayer; }
  int LastCard(int player) const { return FirstCard(player) + CardsPerPlayer - 1; }
  // The number of card k within its player's hand, from 1.
  int CardNumber(int k) const { return k < CardsPerPlayer ? k + 1 : k + 1 - CardsPerPlayer; }
  // Layout position 0..19 of hand card k (HandSlotPosition gives its place on the window).
  int HandPosition(int k) const { return k < CardsPerPlayer ? k : 10 + k - CardsPerPlayer; }
  bool IsAuto(int player) const { return PlayerKind[player] == kAutoPlayer; }
  // The card may be picked up with the mouse now.
  bool HandCardEnabled(int k) const;

  // --- Commands --------------------------------------------------------------------------------
  Outcome NewGame(platform::Random& random);
  Outcome DropCard(int slot, int cell);
  Outcome EndTurnClick();
  Outcome UndoClick();
  Hint HintClick();

  // --- Automatic player ------------------------------------------------------------------------
  // The player to move is automatic and the game is not over.
  bool AutoToMove() const;
  AutoAction NextAutoAction() const;
  AutoStep StepAutoTurn();
  // Every step of one automatic turn; the outcomes joined.
  Outcome PlayAutoTurn();

  // --- Procedures the commands share (public for tests and the window's information box) -----
  void AddLogLine(const std::string& text);
  int SeatGuest(int slot, int cell, bool updateTables);
  void ExchangeWithUno(int slot, int cell);
  std::string MakePlacementUndo(int slot, int cell) const;
  void RestoreUnoCard(int cell);
  Outcome EndOfTurn();
  // Some guest of the player's hand may be seated now; without one a person may end the turn bare.
  bool CanPlaceAnything(int player) const;
  // The reason the game is over now, or "".
  std::string CheckGameEnd() const;
  std::array<int, 2> FinalScores();
  // PlayerScore as its label shows it ("000").
  std::string PlayerScoreText(int player) const { return Digits(PlayerScore[player], 3); }

  // --- Move generation (moves.cpp) -------------------------------------------------------------
  MovesList GenerateMoves(int player);
  std::optional<GuestMove> FindUnoExchange(int player) const;
  // AutoMove's choice: generation, look-ahead and the fifth lounge place; unset with no move.
  std::optional<GuestMove> ChooseAutoMove(int player);
  int ExecuteAutoMove(const GuestMove& move);

 private:
  bool InHand(int k) const { return HandVisible[k]; }
  void RefillHandSlot(int slot);
  void CreditSingleNationTables(Outcome& out);
  void EndGame(Outcome& out);
  // The drop of slot on cell as the hand-seating rules judge it: "" when it would be accepted.
  std::string DropRefusal(int slot, int cell) const;
  // Logs what the player to move is about to do (" Automove..." or " Hint...") and gives the
  // message line for the wait, which in the first turn is longer.
  std::string AnnounceAutoMove(const std::string& what);
  // Score of the first move GenerateMoves would list for player after the first turn.
  int FirstMoveScore(int player);
  // Calls visit(card, chair, score) for each legal single placement in card and cell order, with
  // the guest seated for the call, until it returns true; says whether it did.
  template <typename Visit>
  bool ForEachSingle(int player, Visit visit);

  // Slot of this turn's exchange by hand, -1 for none: only it gets the UNO card back.
  int exchangeSlot_ = -1;
  // The previous turn ended without a placement.
  bool lastTurnPassed_ = false;
  // Automatic turn in progress.
  AutoActionKind autoPhase_ = AutoActionKind::None;
  std::optional<GuestMove> autoMove_;
  int autoPlaced_ = 0;
  int autoScore_ = 0;
};

}  // namespace ondravel
