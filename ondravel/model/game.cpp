/*
 * Carries out the game's commands on GameState. NewGame shuffles the flag files onto the table
 * pairs and deals both hands. DropCard checks a hand guest and seats it, or swaps it for an UNO
 * card, and pushes an undo record. UndoClick reads the newest record back, and EndTurnClick banks
 * the turn, credits finished single-nation tables, tests for the end and refills the hand before
 * passing the turn. MakePlacementUndo writes the undo records as colon- and comma-separated text
 * that UndoClick parses, so the two must change together, and TurnScore, GuestsThisTurn, the
 * CurrentScore captions, exchangeSlot_ and UnDoList are turn state reset by NewGame and EndOfTurn.
 */
#include "ondravel/model/game.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/core/leading_number.h"
#include "platform/core/units.h"

namespace ondravel {

namespace {

// The captions an exchange by hand leaves in CurrentScore; IsExchangeCaption and RestoreUnoCard
// read the swapped UNO card's gender back from them.
constexpr char kExchangedLady[] = "XL";
constexpr char kExchangedGentleman[] = "XG";

bool IsExchangeCaption(const std::string& caption) {
  return caption == kExchangedLady || caption == kExchangedGentleman;
}

// The whole part of the numeric value of a field, leading blanks ignored; 0 for a text that is no
// number, and held to the range of int.
int Val(const std::string& text) { return platform::WholePart(platform::LeadingValue(text)); }

// Always returns at least one part, so parts[0] exists even for an empty text; "a,,b" gives three
// parts with an empty middle one, and a trailing separator adds an empty last part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char ch : text) {
    if (ch == separator) parts.emplace_back();
    else parts.back() += ch;
  }
  return parts;
}

std::string Upper(std::string text) {
  // The byte goes through unsigned char so toupper never gets a negative value for bytes above
  // 127.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

std::string ClockText(double secondsSinceMidnight) {
  // Floors, then wraps at one day: 3725.9 seconds becomes 3725 and prints "01:02:05".
  const long total = static_cast<long>(std::floor(secondsSinceMidnight)) % 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

// Every order equally likely.
template <typename T>
void Shuffle(std::vector<T>& items, platform::Random& random) {
  // Walks from the end, swapping position i-1 with the one random.Below(i) picks; a list of zero
  // or one item is left as it is.
  for (std::size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1], items[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
}

}  // namespace

std::string Str(int v) {
  // Log lines append it straight after a word, so "score=" + Str(5) reads "score= 5" while a
  // negative score stays "score=-3".
  std::string text = v >= 0 ? " " : "";
  text += std::to_string(v);
  return text;
}

std::string Digits(int v, int digits) {
  std::string text = std::to_string(v < 0 ? -v : v);
  // Pads only, never cuts: Digits(7, 3) is "007" but Digits(123, 2) stays "123".
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return v < 0 ? "-" + text : text;
}

GameState::GameState(std::vector<std::string> countries) : Countries(std::move(countries)) {}

std::string GameState::NationName(int nation) const {
  if (nation == kUno) return "uno";
  if (nation < 1 || nation > kCountries) return "";
  const std::string& file = CountryFiles[nation];
  // The country name is the flag file name up to its first dot; a name without a dot comes back
  // whole, since find gives npos.
  return file.substr(0, file.find('.'));
}

std::string GameState::PictureFile(int nation) const {
  if (nation == kUno) return "uno.gix";
  // Code 0 and any code outside 1..12 other than kUno give no file.
  return nation >= 1 && nation <= kCountries ? CountryFiles[nation] : "";
}

bool GameState::HandCardEnabled(int k) const {
  // Only a person to move may pick up a card, only from their own slot range, only a card still in
  // hand, and never after the game is over.
  return !GameOver && !IsAuto(CurrentPlayer) && k >= FirstCard(CurrentPlayer) && k <= LastCard(CurrentPlayer) &&
         HandVisible[k];
}

void GameState::AddLogLine(const std::string& text) {
  // The player number is shown from 1, so player 0 writes "P#1:".
  EventLog.insert(EventLog.begin(), "P#" + std::to_string(CurrentPlayer + 1) + ":" + text);
}

// --- New game --------------------------------------------------------------------------------------

Outcome GameState::NewGame(platform::Random& random) {
  Outcome out;
  out.accepted = true;
  // Kept to 5..10 so both hands fit the 20 hand slots that FirstCard and LastCard divide by
  // CardsPerPlayer.
  CardsPerPlayer = std::clamp(CardsPerPlayer, kMinCardsPerPlayer, kMaxCardsPerPlayer);
  board.ResetGameFields();
  HandSlots = {};
  HandVisible = {};
  Withdrawn = {};
  CountryFiles = {};

  const int count = static_cast<int>(Countries.size());
  // A short list only warns: just `used` countries get tables and cards, the other table pairs
  // keep nation 0, and the deck loses 8 cards per missing country.
  if (count != kCountries) out.notices.push_back("Countries list not complete (" + Str(count) + ")");

  // The clock is mixed in once per game; every draw of the game then comes from one seeded stream.
  random.Randomize();
  std::vector<std::string> countries = Countries;
  Shuffle(countries, random);
  const int used = std::min(count, kCountries);
  // Country code n gets a random flag file and both cells of the n-th table pair.
  for (int n = 1; n <= used; ++n) {
    CountryFiles[n] = countries[n - 1];
    for (int cell : kTablePairs[n - 1]) board.Cells[cell].Nation = n;
  }

  Deck.clear();
  for (int n = 1; n <= used; ++n) {
    for (int i = 0; i < 4; ++i) Deck.push_back({n, Gentleman});
    for (int i = 0; i < 4; ++i) Deck.push_back({n, Lady});
  }
  Shuffle(Deck, random);
  // With 5 cards per player 10 are dealt: slots 0..4 to player 1 and 5..9 to player 2; the min
  // keeps a short deck from being over-read.
  const int dealt = std::min<int>(2 * CardsPerPlayer, static_cast<int>(Deck.size()));
  for (int k = 0; k < dealt; ++k) {
    HandSlots[k] = Deck[k];
    HandVisible[k] = true;
  }
  Deck.erase(Deck.begin(), Deck.begin() + dealt);
  // The UNO cards join after the deal, so no first hand holds one.
  for (int gender : {Gentleman, Gentleman, Lady, Lady}) Deck.push_back({kUno, gender});
  // Shuffled again so the four UNO cards can lie anywhere in what is left.
  Shuffle(Deck, random);

  CurrentPlayer = 0;
  TurnNumber = 1;
  GuestsThisTurn = 0;
  TurnScore = 0;
  HintsLeft = kHints;
  PlayerScore = {};
  CurrentScore = {"00", "00"};
  UnDoList.clear();
  EventLog.clear();
  // Without a Clock the header shows "00:00:00".
  EventLog.push_back(ClockText(Clock ? Clock() : 0.0) + ">EVENT LOG");
  GameOver = false;
  EndReason.clear();
  // The private exchange and automatic-turn state is cleared as well, so nothing of the previous
  // game carries over.
  exchangeSlot_ = -1;
  lastTurnPassed_ = false;
  autoPhase_ = AutoActionKind::None;
  autoMove_.reset();

  out.sounds.push_back("gamestart.wav");
  out.message = "P#1 - Place your Guests";
  if (IsAuto(0)) out.notices.push_back("First player is AutoMove, will begin");
  return out;
}

void GameState::RefillHandSlot(int slot) {
  const std::string number = Str(CardNumber(slot));
  // The exchange slot is not drawn from the deck; it only becomes visible again.
  if (slot == exchangeSlot_) {
    // The hand card already holds the UNO card it took from the chair.
    HandVisible[slot] = true;
    AddLogLine("Swapped UNO card:" + number + " uno " + GenderNames[HandSlots[slot].Gender]);
    return;
  }
  // With an empty deck the slot stays out of the hand.
  if (Deck.empty()) return;
  HandSlots[slot] = Deck.front();
  HandVisible[slot] = true;
  AddLogLine("New card:" + number + " " + Upper(NationName(HandSlots[slot].Nation)) + " " +
             GenderNames[HandSlots[slot].Gender]);
  Deck.erase(Deck.begin());
}

// --- Seating ---------------------------------------------------------------------------------------

int GameState::SeatGuest(int slot, int cell, bool updateTables) {
  CellRecord& c = board.MutableCell(cell);
  // The card leaves the hand for any kind of cell, but only a chair updates its tables and reports
  // a score; other kinds return 0.
  c.Nation = HandSlots[slot].Nation;
  c.Gender = HandSlots[slot].Gender;
  HandVisible[slot] = false;
  if (c.Kind != Chair) return 0;
  if (updateTables) board.UpdateTablesAfterSeat(cell);
  return board.PlacementScore(cell);
}

void GameState::ExchangeWithUno(int slot, int cell) {
  CellRecord& c = board.MutableCell(cell);
  // The UNO card leaves the chair first; the card that takes its place keeps the hand guest's
  // gender, which DropCard has already matched to the UNO card.
  c.Gender = 0;
  c.Nation = kNoNation;
  // The chair was counted as taken when the UNO card sat down, so the tables stay as they are.
  SeatGuest(slot, cell, false);
  HandSlots[slot].Nation = kUno;
  if (HandSlots[slot].Gender != Lady) HandSlots[slot].Gender = Gentleman;
  HandVisible[slot] = true;
}

std::string GameState::DropRefusal(int slot, int cell) const {
  // Makes the same checks as DropCard, in the same order, without changing the board, so
  // CanPlaceAnything judges a drop the way DropCard would.
  if (GuestsThisTurn >= kGuestsPerTurn) return "Only 2 guests in one turn";
  const Guest& guest = HandSlots[slot];
  PlacementCheck check = board.CheckPlacement(guest, cell);
  if (!check.message.empty()) return check.message;
  const CellRecord& c = board.Cell(cell);
  if (c.Nation == kUno) {
    if (TurnNumber == 1) return "UNO exchange not valid first turn";
    if (c.Gender != guest.Gender) return "Invalid UNO exchange";
    return "";
  }
  if (c.Kind == Lounge) return "";
  // The score test seats the guest on a copy of the whole board; the tables' states are not
  // updated, just as DropCard scores before updating them.
  Board trial = board;
  trial.Cells[cell].Nation = guest.Nation;
  trial.Cells[cell].Gender = guest.Gender;
  // The first guest of the game may score 0, so a game can open on a board where no placement
  // scores.
  const bool firstGuestOfGame = TurnNumber == 1 && GuestsThisTurn == 0;
  if (TurnScore + trial.PlacementScore(cell) < 1 && !firstGuestOfGame) return "No score for this placement";
  return "";
}

bool GameState::CanPlaceAnything(int player) const {
  // Up to 10 cards times 169 cells, stopping at the first drop that would be accepted; each chair
  // test copies the Board.
  for (int k = FirstCard(player); k <= LastCard(player); ++k) {
    if (!InHand(k)) continue;
    for (int cell = 1; cell <= NumCells; ++cell) {
      const int kind = board.Cell(cell).Kind;
      if ((kind == Chair || kind == Lounge) && DropRefusal(k, cell).empty()) return true;
    }
  }
  return false;
}

Outcome GameState::DropCard(int slot, int cell) {
  Outcome out;
  // Commands for an automatic player, slots of the other player and cards not in hand return
  // unaccepted with no sound at all.
  if (GameOver || IsAuto(CurrentPlayer) || slot < FirstCard(CurrentPlayer) || slot > LastCard(CurrentPlayer) ||
      !InHand(slot))
    return out;
  auto refuse = [&out](std::string message) {
    out.message = std::move(message);
    out.sounds.push_back("error.wav");
    return out;
  };
  if (GuestsThisTurn >= kGuestsPerTurn) return refuse("Only 2 guests in one turn");
  const PlacementCheck check = board.CheckPlacement(HandSlots[slot], cell);
  if (!check.message.empty()) return refuse(check.message);
  // Made before the board changes, so the record holds the tables as they were.
  std::string record = MakePlacementUndo(slot, cell);
  const std::string number = Str(CardNumber(slot));
  CellRecord& c = board.MutableCell(cell);

  if (c.Nation == kUno) {
    if (TurnNumber == 1) return refuse("UNO exchange not valid first turn");
    if (c.Gender != HandSlots[slot].Gender) return refuse("Invalid UNO exchange");
    ExchangeWithUno(slot, cell);
    // Set to 1 and raised to 2 below, so no further guest fits in the turn; the hidden slot comes
    // back with the UNO card at RefillHandSlot.
    GuestsThisTurn = 1;
    CurrentScore[CurrentPlayer] = HandSlots[slot].Gender == Lady ? kExchangedLady : kExchangedGentleman;
    HandVisible[slot] = false;
    exchangeSlot_ = slot;
    AddLogLine("Card:" + number + " swapped with" + Str(cell));
    out.sounds.push_back("unoswap.wav");
  } else {
    c.Nation = HandSlots[slot].Nation;
    c.Gender = HandSlots[slot].Gender;
    const int score = board.PlacementScore(cell);
    TurnScore += score;
    CurrentScore[CurrentPlayer] = Digits(TurnScore, 2);
    if (c.Kind == Lounge) {
      // The caption keeps the sum; the turn goes on from the lounge points alone.
      TurnScore = score;
      GuestsThisTurn = 1;
      out.sounds.push_back("placeinlounge.wav");
    } else if (TurnScore < 1 && !(TurnNumber == 1 && GuestsThisTurn == 0)) {
      const std::string message = "No score for this placement";
      AddLogLine(message);
      c.Nation = kNoNation;
      c.Gender = 0;
      return refuse(message);
    }
    out.sounds.push_back("cardplaced.wav");
    AddLogLine("Card:" + number + " >" + Str(cell) + " score=" + Str(score));
    HandVisible[slot] = false;
    // The tables change only after the score is taken and only for a chair.
    if (c.Kind == Chair) board.UpdateTablesAfterSeat(cell);
  }
  ++GuestsThisTurn;
  // Newest first, because UndoClick always takes the front record.
  UnDoList.insert(UnDoList.begin(), std::move(record));
  out.accepted = true;
  return out;
}

// --- Undo ------------------------------------------------------------------------------------------

std::string GameState::MakePlacementUndo(int slot, int cell) const {
  // Writes 7 colon groups: "slot,nation,gender", the cell, one
  // "table,chairsLeft,nationState,gender,nation" group per direction, then "player,caption";
  // numbers carry Str's leading blank, which Val skips.
  const Guest& guest = HandSlots[slot];
  std::string record = Str(slot);
  auto field = [&record](char separator, const std::string& value) {
    record += separator;
    record += value;
  };
  field(',', NationName(guest.Nation));
  field(',', Str(guest.Gender));
  field(':', Str(cell));
  for (int d = 0; d < kDirections; ++d) {
    // A cell with no table in a direction writes table 0 and cell 0's fields, which UndoClick
    // skips.
    const int t = cell >= 1 && cell <= NumCells ? board.ChairTables[cell][d] : 0;
    const CellRecord& table = board.Cell(t);
    field(':', Str(t));
    field(',', Str(table.ChairsLeft));
    field(',', Str(table.NationState));
    field(',', Str(table.Gender));
    field(',', NationName(table.Nation));
  }
  field(':', Str(CurrentPlayer));
  field(',', CurrentScore[CurrentPlayer]);
  return record;
}

void GameState::RestoreUnoCard(int cell) {
  CellRecord& c = board.MutableCell(cell);
  c.Nation = kUno;
  // Any caption other than "XL" gives Gentleman, so this must run while the caption still holds
  // the exchange marker.
  c.Gender = CurrentScore[CurrentPlayer] == kExchangedLady ? Lady : Gentleman;
}

Outcome GameState::UndoClick() {
  Outcome out;
  if (GameOver || IsAuto(CurrentPlayer) || UnDoList.empty()) {
    out.sounds.push_back("error.wav");
    return out;
  }
  out.sounds.push_back("undo.wav");
  const std::vector<std::string> groups = Split(UnDoList.front(), ':');
  // The record is removed before parsing, so one that fails to parse is dropped rather than tried
  // again.
  UnDoList.erase(UnDoList.begin());
  // Records are made by this program; one that does not read back is dropped unused.
  if (groups.size() != 7) return out;
  const std::vector<std::string> card = Split(groups[0], ',');
  const int slot = Val(card[0]);
  const int cell = Val(groups[1]);
  // Only a slot of the player to move and a board cell are accepted.
  if (card.size() != 3 || slot < FirstCard(CurrentPlayer) || slot > LastCard(CurrentPlayer) || cell < 1 ||
      cell > NumCells)
    return out;
  CellRecord& c = board.MutableCell(cell);
  // The guest still sits on the cell; taking it from there keeps its nation exact even where two
  // flag files give one country name.
  HandSlots[slot] = {c.Nation, c.Gender == Lady ? Lady : Gentleman};
  HandVisible[slot] = true;
  c.Nation = kNoNation;
  c.Gender = 0;
  AddLogLine("Recall card:" + Str(CardNumber(slot)) + " from location" + Str(cell));
  // After an exchange the chair gets its UNO card back, and clearing exchangeSlot_ stops the
  // refill from treating the slot as an exchange.
  if (IsExchangeCaption(CurrentScore[CurrentPlayer])) {
    RestoreUnoCard(cell);
    exchangeSlot_ = -1;
  }
  for (int g = 2; g <= 5; ++g) {
    const std::vector<std::string> f = Split(groups[g], ',');
    const int t = Val(f[0]);
    // Table 0 stands for no table in that direction and is skipped.
    if (t <= 0 || t > NumCells || f.size() != 5) continue;
    CellRecord& table = board.MutableCell(t);
    table.ChairsLeft = Val(f[1]);
    table.NationState = Val(f[2]);
    table.Gender = Val(f[3]);
    // A table keeps its country for the whole game.
  }
  const std::vector<std::string> score = Split(groups[6], ',');
  // Any player value other than 1 reads as 0; a caption that is no number, such as "XL", reads as
  // 0 points.
  const int player = Val(score[0]) == 1 ? 1 : 0;
  const int value = score.size() > 1 ? Val(score[1]) : 0;
  CurrentScore[player] = Digits(value, 2);
  TurnScore = value;
  // A lounge placement or an exchange filled the turn at once; every earlier placement of the turn
  // left one record, so the records left are the guests still seated this turn.
  GuestsThisTurn = static_cast<int>(UnDoList.size());
  out.accepted = true;
  return out;
}

// --- End of turn and of the game ---------------------------------------------------------------

Outcome GameState::EndTurnClick() {
  Outcome out;
  // A person's End Turn only; command.wav is put before the sounds of EndOfTurn.
  if (GameOver || IsAuto(CurrentPlayer)) return out;
  out = EndOfTurn();
  out.sounds.insert(out.sounds.begin(), "command.wav");
  return out;
}

void GameState::CreditSingleNationTables(Outcome& out) {
  int count = 0;
  std::string list = "(";
  for (int cell = 1; cell <= NumCells; ++cell) {
    CellRecord& c = board.Cells[cell];
    // A full table still of one nation is counted once, then reset to kNoGuestYet so a later end
    // of turn does not count it again.
    if (c.Kind == Table && c.NationState == kSingleNation && c.ChairsLeft == 0) {
      c.NationState = kNoGuestYet;
      ++count;
      list += std::to_string(cell) + ",";
    }
  }
  if (count == 0) return;
  // Replaces the trailing comma, giving e.g. "(15,41)".
  list.back() = ')';
  out.sounds.push_back("1nationtablemade.wav");
  AddLogLine("Made" + Str(count) + " single nation table: " + list);
  // Each table made withdraws one empty slot of the player to move, in slot order, so it is never
  // refilled; tables beyond the free slots withdraw nothing more.
  for (int k = FirstCard(CurrentPlayer); k <= LastCard(CurrentPlayer) && count > 0; ++k) {
    // The exchange slot holds the UNO card taken from the chair; giving it up would lose that card.
    if (InHand(k) || Withdrawn[k] || k == exchangeSlot_) continue;
    Withdrawn[k] = true;
    AddLogLine("Remove card" + Str(CardNumber(k)) + " from allocation");
    --count;
  }
}

std::string GameState::CheckGameEnd() const {
  // LoungeList[20] is the last lounge place.
  if (board.Cell(board.LoungeList[kLoungePlaces]).Nation != kNoNation) return "All Lounge positions have been filled";
  bool chairLeft = false;
  for (int k = 1; k <= kChairs && !chairLeft; ++k) chairLeft = board.IsEmptyChair(board.ChairList[k]);
  if (!chairLeft) return "No more chairs left to occupy";
  std::string reason;
  // A later out-of-cards reason replaces this one; player 1's hand is tested first.
  if (static_cast<int>(Deck.size()) <= kLastCards) reason = "No more cards left";
  auto outOfCards = [this](int player) {
    for (int k = FirstCard(player); k <= LastCard(player); ++k)
      if (InHand(k)) return false;
    return true;
  };
  if (outOfCards(0)) reason = "Player#1 is out of cards";
  else if (outOfCards(1)) reason = "Player#2 is out of cards";
  return reason;
}

std::array<int, 2> GameState::FinalScores() {
  for (int player = 0; player < 2; ++player) {
    int penalty = 0;
    for (int k = FirstCard(player); k <= LastCard(player); ++k)
      if (InHand(k)) penalty += HandSlots[k].Nation == kUno ? 10 : 5;
    // Lowers PlayerScore in place, so each call subtracts the penalty again.
    PlayerScore[player] -= penalty;
  }
  return PlayerScore;
}

void GameState::EndGame(Outcome& out) {
  const auto [p1, p2] = FinalScores();
  std::string result = "Its a draw";
  std::string sound = "soundon.wav";
  if (p1 > p2) {
    result = "Player#1 has won";
    sound = "player1won.wav";
  } else if (p1 < p2) {
    result = "Player#2 has won";
    // A win for player 2 plays the sound of player 1 losing.
    sound = "player1lost.wav";
  }
  out.sounds.push_back(sound);
  out.notices.push_back("The game has ended\r\n" + EndReason + "\r\n\r\n" + result + "\r\n\r\nClick NewGame to start another game");
  // Inserted directly, without the "P#" prefix AddLogLine adds.
  EventLog.insert(EventLog.begin(), "End:P#1 score=" + std::to_string(p1) + ", P#2 score=" + std::to_string(p2));
  GameOver = true;
}

Outcome GameState::EndOfTurn() {
  Outcome out;
  if (GameOver) return out;
  const int player = CurrentPlayer;
  // A person who has placed nothing may end the turn only when no guest of theirs could be seated;
  // an automatic player is never held.
  if (!IsAuto(player) && UnDoList.empty() && CanPlaceAnything(player)) {
    AddLogLine("Player#" + std::to_string(player + 1) + " must place a Guest");
    out.sounds.push_back("error.wav");
    return out;
  }
  out.accepted = true;
  const bool passed = UnDoList.empty();
  const std::string& caption = CurrentScore[player];
  // An exchange by hand shows its marker; the guests seated before it in the turn still count.
  PlayerScore[player] += IsExchangeCaption(caption) ? TurnScore : Val(caption);
  // Clearing the records ends undo for this turn.
  UnDoList.clear();
  // Tables are credited before the end test, so a last turn still logs its tables.
  CreditSingleNationTables(out);

  EndReason = CheckGameEnd();
  // Two turns in a row without a guest would repeat for ever.
  if (EndReason.empty() && passed && lastTurnPassed_) EndReason = "No player can place a Guest";
  lastTurnPassed_ = passed;
  if (!EndReason.empty()) {
    EndGame(out);
    return out;
  }

  for (int k = FirstCard(player); k <= LastCard(player); ++k)
    if (!InHand(k) && !Withdrawn[k]) RefillHandSlot(k);
  CurrentScore[player] = "00";
  TurnScore = 0;
  ++TurnNumber;
  exchangeSlot_ = -1;
  CurrentPlayer = 1 - player;
  GuestsThisTurn = 0;
  if (!IsAuto(CurrentPlayer)) out.message = "P#" + std::to_string(CurrentPlayer + 1) + " - Place your Guests";
  // Worked out again from the board each turn, after any placement or undo in the lounge.
  board.NextLoungeCell = board.FirstFreeLoungeCell();
  if (!IsAuto(CurrentPlayer)) out.sounds.push_back("nextmove.wav");
  return out;
}

}  // namespace ondravel
