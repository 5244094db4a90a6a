// Move generation, the automatic player's choice and its turn, and hints.
//
// Generation lists exactly the moves, in exactly the order, of the plain search over every card
// and every board cell; it only skips cells that cannot pass the rules (a guest of a country can
// only sit beside one of that country's two tables). The look-ahead needs no more than the first
// move of each regenerated list, which after the first turn is the first scoring single move, so
// it stops at that move instead of listing every move again.

#include <algorithm>
#include <charconv>
#include <tuple>

#include "ondravel/model/game.h"

namespace ondravel {

namespace {

// The chairs around the two tables of each country, in board order; country n owns table pair n.
struct NationChairs {
  std::array<std::vector<int>, kCountries + 1> chairs;
  std::vector<int> all;

  NationChairs() {
    const Board board;
    for (int n = 1; n <= kCountries; ++n) {
      for (int t : kTablePairs[n - 1])
        for (int c : board.TableChairs[t])
          if (c > 0) chairs[n].push_back(c);
      std::sort(chairs[n].begin(), chairs[n].end());
      chairs[n].erase(std::unique(chairs[n].begin(), chairs[n].end()), chairs[n].end());
    }
    for (int k = 1; k <= kChairs; ++k) all.push_back(board.ChairList[k]);
  }
};

const NationChairs& ChairsOf() {
  static const NationChairs table;
  return table;
}

// The chairs where a guest of this nation could sit.
const std::vector<int>& CandidateChairs(int nation) {
  const NationChairs& table = ChairsOf();
  if (nation >= 1 && nation <= kCountries) return table.chairs[nation];
  if (nation == kUno) return table.all;
  static const std::vector<int> none;
  return none;
}

// Seats a guest on a cell for as long as it lives; no other field changes.
class TrialSeat {
 public:
  TrialSeat(Board& board, int cell, const Guest& guest) : cell_(board.Cells[cell]), saved_(cell_) {
    cell_.Nation = guest.Nation;
    cell_.Gender = guest.Gender;
  }
  ~TrialSeat() {
    cell_.Nation = saved_.Nation;
    cell_.Gender = saved_.Gender;
  }
  TrialSeat(const TrialSeat&) = delete;
  TrialSeat& operator=(const TrialSeat&) = delete;

 private:
  CellRecord& cell_;
  CellRecord saved_;
};

int ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

}  // namespace

std::string GuestMove::Text() const {
  std::string text = Digits(score, 2);
  text += kind;
  text += Digits(k1, 2);
  text += '@';
  text += Digits(c1, 3);
  if (IsDouble()) {
    text += ',';
    text += Digits(k2, 2);
    text += '@';
    text += Digits(c2, 3);
  }
  return text;
}

std::optional<GuestMove> GuestMove::Parse(std::string_view text) {
  if (text.size() != 9 && text.size() != 16) return std::nullopt;
  GuestMove m;
  m.score = ParseNumber(text.substr(0, 2));
  m.kind = text[2];
  m.k1 = ParseNumber(text.substr(3, 2));
  m.c1 = ParseNumber(text.substr(6, 3));
  const bool twoGuests = text.size() == 16;
  if (twoGuests != (m.kind == 'D') || text[5] != '@' || m.score < 0 || m.k1 < 0 || m.c1 < 0) return std::nullopt;
  if (m.kind != 'S' && m.kind != 'D' && m.kind != 'X' && m.kind != 'B') return std::nullopt;
  if (twoGuests) {
    m.k2 = ParseNumber(text.substr(10, 2));
    m.c2 = ParseNumber(text.substr(13, 3));
    if (text[9] != ',' || text[12] != '@' || m.k2 < 0 || m.c2 < 0) return std::nullopt;
  }
  return m;
}

// --- Generation ------------------------------------------------------------------------------------

template <typename Visit>
bool GameState::ForEachSingle(int player, Visit visit) {
  for (int k = FirstCard(player); k <= LastCard(player); ++k) {
    if (!InHand(k)) continue;
    const Guest guest = HandSlots[k];
    for (int c : CandidateChairs(guest.Nation)) {
      if (!board.IsEmptyChair(c) || board.PlacementInvalid(guest, c)) continue;
      TrialSeat seat(board, c, guest);
      if (visit(k, c, board.PlacementScore(c))) return true;
    }
  }
  return false;
}

MovesList GameState::GenerateMoves(int player) {
  const bool firstTurn = TurnNumber == 1;
  MovesList singles;
  ForEachSingle(player, [&](int k, int c, int score) {
    if (firstTurn || score >= 1) singles.push_back({score, 'S', k, c});
    return false;
  });

  MovesList moves;
  for (const GuestMove& m : singles)
    if (m.score > 0) moves.push_back(m);
  for (const GuestMove& first : singles) {
    TrialSeat seat(board, first.c1, HandSlots[first.k1]);
    // The first guest is seated for real as far as the tables know, so that a second UNO card is
    // judged by the table state the first one leaves behind.
    std::array<std::pair<int, CellRecord>, kDirections> savedTables{};
    for (int d = 0; d < kDirections; ++d) {
      const int t = board.ChairTables[first.c1][d];
      savedTables[d] = {t, board.Cell(t)};
    }
    board.UpdateTablesAfterSeat(first.c1);

    std::array<int, 6> candidates{};
    int candidateCount = 0;
    for (int t : board.ChairTables[first.c1]) {
      if (t == 0) continue;
      for (int c : board.TableChairs[t])
        if (c != first.c1 && board.IsEmptyChair(c)) candidates[candidateCount++] = c;
    }
    // Two tables beside one chair share no other chair, so no pair of placements comes twice.
    for (int k = FirstCard(player); k <= LastCard(player); ++k) {
      if (k == first.k1 || !InHand(k)) continue;
      const Guest guest = HandSlots[k];
      for (int i = 0; i < candidateCount; ++i) {
        const int c = candidates[i];
        if (board.PlacementInvalid(guest, c)) continue;
        TrialSeat second(board, c, guest);
        const int score = board.PlacementScore(c);
        if (score > 0) moves.push_back({score, 'D', first.k1, first.c1, k, c});
      }
    }
    for (const auto& [t, record] : savedTables)
      if (t > 0) board.Cells[t] = record;
  }
  if (!moves.empty()) return moves;

  if (firstTurn && !singles.empty()) return {singles.front()};
  if (auto exchange = FindUnoExchange(player)) return {*exchange};
  for (int k = FirstCard(player); k <= LastCard(player); ++k) {
    if (!InHand(k) || HandSlots[k].Nation == kUno) continue;
    if (const int place = board.FirstFreeLoungeCell()) return {{0, 'B', k, place}};
    break;
  }
  AddLogLine("There is no remaining move");
  return {};
}

std::optional<GuestMove> GameState::FindUnoExchange(int player) const {
  for (int c : ChairsOf().all) {
    const CellRecord& chair = board.Cell(c);
    if (chair.Nation != kUno) continue;
    for (int t : board.ChairTables[c]) {
      if (t == 0) continue;
      for (int k = FirstCard(player); k <= LastCard(player); ++k)
        if (InHand(k) && HandSlots[k].Nation == board.Cell(t).Nation && HandSlots[k].Gender == chair.Gender)
          return GuestMove{0, 'X', k, c};
    }
  }
  return std::nullopt;
}

int GameState::FirstMoveScore(int player) {
  // After the first turn only scoring single moves are listed before the doubles, and a double
  // needs a listed single; without a scoring single the list holds one fallback worth 0.
  int first = 0;
  ForEachSingle(player, [&first](int, int, int score) {
    if (score >= 1) first = score;
    return score >= 1;
  });
  return first;
}

// --- Choice ----------------------------------------------------------------------------------------

std::optional<GuestMove> GameState::ChooseAutoMove(int player) {
  MovesList moves = GenerateMoves(player);
  if (moves.empty()) return std::nullopt;
  GuestMove chosen = moves.front();
  if (moves.size() > 1 && TurnNumber != 1 && LookAheadOn) {
    // Highest follow-up score, then the weakest reply, then the move whose text sorts last.
    auto rank = [](int follow, int reply, const GuestMove& m) {
      return std::make_tuple(follow, 99 - reply, m.score, m.kind, m.k1, m.c1, m.k2, m.c2);
    };
    const int opponent = 1 - player;
    std::optional<decltype(rank(0, 0, chosen))> best;
    for (const GuestMove& m : moves) {
      TrialSeat first(board, m.c1, HandSlots[m.k1]);
      std::optional<TrialSeat> second;
      if (m.IsDouble()) second.emplace(board, m.c2, HandSlots[m.k2]);
      const auto key = rank(FirstMoveScore(player), FirstMoveScore(opponent), m);
      if (!best || key > *best) {
        best = key;
        chosen = m;
      }
    }
  }
  if (board.NextLoungeCell == kFifthLoungeCell) {
    for (int k = FirstCard(player); k <= LastCard(player); ++k) {
      if (!InHand(k) || k == chosen.k1 || (chosen.IsDouble() && k == chosen.k2) || HandSlots[k].Nation == kUno)
        continue;
      chosen = {0, 'B', k, kFifthLoungeCell};
      break;
    }
  }
  return chosen;
}

// --- Automatic turn --------------------------------------------------------------------------------

std::string GameState::AnnounceAutoMove(const std::string& what) {
  std::string text = "Player" + Str(CurrentPlayer + 1) + what;
  AddLogLine(text);
  if (TurnNumber == 1) text += "\r\nFirst turn may take a bit longer";
  return text;
}

bool GameState::AutoToMove() const { return !GameOver && IsAuto(CurrentPlayer); }

AutoAction GameState::NextAutoAction() const {
  if (autoPhase_ == AutoActionKind::None) return {AutoToMove() ? AutoActionKind::Announce : AutoActionKind::None};
  AutoAction next{autoPhase_};
  if (autoMove_ && (autoPhase_ == AutoActionKind::Seat || autoPhase_ == AutoActionKind::Exchange ||
                    autoPhase_ == AutoActionKind::Lounge)) {
    const bool second = autoPlaced_ > 0;
    next.slot = second ? autoMove_->k2 : autoMove_->k1;
    next.cell = second ? autoMove_->c2 : autoMove_->c1;
  }
  return next;
}

int GameState::ExecuteAutoMove(const GuestMove& move) {
  autoMove_ = move;
  autoPlaced_ = 0;
  autoScore_ = 0;
  autoPhase_ = move.kind == 'X' ? AutoActionKind::Exchange : move.kind == 'B' ? AutoActionKind::Lounge : AutoActionKind::Seat;
  while (autoPhase_ != AutoActionKind::EndTurn) StepAutoTurn();
  autoPhase_ = AutoActionKind::None;
  return autoScore_;
}

AutoStep GameState::StepAutoTurn() {
  AutoStep step{NextAutoAction(), {}};
  Outcome& out = step.outcome;
  const int player = CurrentPlayer;
  switch (step.action.kind) {
    case AutoActionKind::None:
      return step;
    case AutoActionKind::Announce:
      out.message = AnnounceAutoMove(" Automove...");
      autoPhase_ = AutoActionKind::Choose;
      break;
    case AutoActionKind::Choose:
      autoMove_ = ChooseAutoMove(player);
      autoPlaced_ = 0;
      autoScore_ = 0;
      if (!autoMove_) {
        AddLogLine("There are no remaining moves");
        autoPhase_ = AutoActionKind::EndTurn;
      } else {
        autoPhase_ = autoMove_->kind == 'X'   ? AutoActionKind::Exchange
                     : autoMove_->kind == 'B' ? AutoActionKind::Lounge
                                              : AutoActionKind::Seat;
      }
      break;
    case AutoActionKind::Seat: {
      const int k = step.action.slot, c = step.action.cell;
      ++autoPlaced_;
      autoPhase_ = autoMove_->IsDouble() && autoPlaced_ == 1 ? AutoActionKind::Seat : AutoActionKind::EndTurn;
      // Generation judged the second guest with the first one seated; this keeps it so.
      if (autoPlaced_ == 2 && (!board.IsEmptyChair(c) || board.PlacementInvalid(HandSlots[k], c))) break;
      out.sounds.push_back("cardplaced.wav");
      const int s = SeatGuest(k, c, true);
      AddLogLine("Card:" + Str(CardNumber(k)) + " >" + Str(c) + " score=" + Str(s));
      autoScore_ += s;
      break;
    }
    case AutoActionKind::Exchange: {
      const int k = step.action.slot, c = step.action.cell;
      out.sounds.push_back("unoswap.wav");
      ExchangeWithUno(k, c);
      AddLogLine("Card:" + Str(CardNumber(k)) + " swapped with" + Str(c));
      ++autoPlaced_;
      autoPhase_ = AutoActionKind::EndTurn;
      break;
    }
    case AutoActionKind::Lounge: {
      const int k = step.action.slot, c = step.action.cell;
      out.sounds.push_back("placeinlounge.wav");
      SeatGuest(k, c, true);
      const int place = board.LoungeIndex[c];
      autoScore_ = LoungePoints()[place];
      AddLogLine("Card:" + Str(CardNumber(k)) + " >Lounge" + Str(place) + " score=" + Str(autoScore_));
      ++autoPlaced_;
      autoPhase_ = AutoActionKind::EndTurn;
      break;
    }
    case AutoActionKind::EndTurn: {
      if (autoMove_) {
        CurrentScore[player] = Digits(autoScore_, 2);
        UnDoList.insert(UnDoList.begin(), "Auto" + Str(player));
      }
      autoPhase_ = AutoActionKind::None;
      autoMove_.reset();
      out = EndOfTurn();
      break;
    }
  }
  out.accepted = true;
  return step;
}

Outcome GameState::PlayAutoTurn() {
  Outcome all;
  if (!AutoToMove()) return all;
  do {
    AutoStep step = StepAutoTurn();
    for (auto& s : step.outcome.sounds) all.sounds.push_back(std::move(s));
    for (auto& n : step.outcome.notices) all.notices.push_back(std::move(n));
    if (step.outcome.message) all.message = step.outcome.message;
    all.accepted = true;
  } while (autoPhase_ != AutoActionKind::None);
  return all;
}

// --- Hints -----------------------------------------------------------------------------------------

Hint GameState::HintClick() {
  Hint hint;
  if (GameOver || IsAuto(CurrentPlayer)) return hint;
  if (--HintsLeft < 0) {
    hint.notice = "Cannot have more than 5 hints during a game";
    return hint;
  }
  hint.sounds.push_back("command.wav");
  hint.message = AnnounceAutoMove(" Hint...");
  hint.move = ChooseAutoMove(CurrentPlayer);
  if (!hint.move) AddLogLine("There are no remaining moves");
  hint.closingSound = "givehint.wav";
  return hint;
}

}  // namespace ondravel
