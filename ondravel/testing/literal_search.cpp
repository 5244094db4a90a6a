/*
 * Lists and chooses automatic moves as move strings by trying every hand card on every board cell,
 * and builds game states to run them on. GenerateMoves lists scoring singles, then for each listed
 * single every double whose second guest sits at a table beside the first. When nothing scores, it
 * falls back to the first single on turn one, an UNO exchange, or the first free lounge place.
 * ChooseAutoMove reruns GenerateMoves for both players after seating each candidate and keeps the
 * largest key in case-blind order. Every call to Invalid adds to one counter shared by all games,
 * which LegalityTests reads and ResetLegalityTests clears.
 */
#include "ondravel/testing/literal_search.h"

#include <algorithm>
#include <cctype>

namespace ondravel::literal {

namespace {

long long tests = 0;

// Every legality check goes through here, so the count covers singles and doubles alike.
bool Invalid(GameState& game, int k, int c) {
  ++tests;
  return game.board.PlacementInvalid(game.HandSlots[k], c);
}

// Reads a number by 1-based column: Field("07S03@045", 7, 3) takes "045" and gives 45; std::stoi
// throws on text that is no number.
int Field(const std::string& m, int column, int width) { return std::stoi(m.substr(column - 1, width)); }

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// Sets only nation and gender; tables are not updated, and callers restore the cell themselves.
void Seat(GameState& game, int k, int c) {
  game.board.Cells[c].Nation = game.HandSlots[k].Nation;
  game.board.Cells[c].Gender = game.HandSlots[k].Gender;
}

std::string Single(int score, int k, int c) { return Digits(score, 2) + "S" + Digits(k, 2) + "@" + Digits(c, 3); }

}  // namespace

long long LegalityTests() { return tests; }
void ResetLegalityTests() { tests = 0; }

std::vector<std::string> GenerateMoves(GameState& game, int player) {
  Board& board = game.board;
  const int first = game.FirstCard(player), last = game.LastCard(player);
  std::vector<std::string> list3;
  for (int k = first; k <= last; ++k) {
    if (!game.HandVisible[k]) continue;
    for (int c = 1; c <= NumCells; ++c) {
      if (board.Cells[c].Kind != Chair || board.Cells[c].Nation != kNoNation) continue;
      if (Invalid(game, k, c)) continue;
      const CellRecord saved = board.Cells[c];
      Seat(game, k, c);
      const int score = board.PlacementScore(c);
      // On turn one every legal single is kept, even one worth 0, so the fallback below has one to
      // return.
      if (game.TurnNumber == 1 || score >= 1) list3.push_back(Single(score, k, c));
      board.Cells[c] = saved;
    }
  }
  // n is fixed before the loop, so doubles appended to list3 are never taken as a first guest.
  const std::size_t n = list3.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int k1 = Field(list3[i], 4, 2), c1 = Field(list3[i], 7, 3);
    // The whole board is copied because UpdateTablesAfterSeat changes table cells that the restore
    // below must undo.
    const auto savedBoard = board.Cells;
    Seat(game, k1, c1);
    board.UpdateTablesAfterSeat(c1);
    std::vector<int> candidates;
    for (int d = 0; d < 4; ++d) {
      const int t = board.ChairTables[c1][d];
      if (t == 0) continue;
      for (int e = 0; e < 4; ++e) {
        const int c = board.TableChairs[t][e];
        // Only chairs of tables beside the first guest are tried for the second, judged with those
        // tables updated.
        if (board.Cells[c].Nation == kNoNation && c != c1) candidates.push_back(c);
      }
    }
    for (int k2 = first; k2 <= last; ++k2) {
      if (k2 == k1 || !game.HandVisible[k2]) continue;
      for (int c2 : candidates) {
        if (Invalid(game, k2, c2)) continue;
        const CellRecord saved = board.Cells[c2];
        Seat(game, k2, c2);
        const int score = board.PlacementScore(c2);
        // Doubles are kept at any score; the filter below drops those worth 0.
        list3.push_back(Digits(score, 2) + "D" + Digits(k1, 2) + "@" + Digits(c1, 3) + "," + Digits(k2, 2) + "@" +
                        Digits(c2, 3));
        board.Cells[c2] = saved;
      }
    }
    board.Cells = savedBoard;
  }
  std::vector<std::string> moves;
  for (const std::string& m : list3) {
    // Drops moves worth 0 and any text equal, ignoring case, to one already kept, keeping
    // first-seen order.
    if (Field(m, 1, 2) <= 0) continue;
    if (std::none_of(moves.begin(), moves.end(), [&m](const std::string& x) { return EqualNoCase(x, m); }))
      moves.push_back(m);
  }
  if (!moves.empty()) return moves;
  if (game.TurnNumber == 1 && !list3.empty()) return {list3.front()};
  // UNO exchange: the first hand card, in cell order, matching the nation of a table beside an UNO
  // chair and that chair's gender.
  for (int c = 1; c <= NumCells; ++c) {
    if (board.Cells[c].Kind != Chair || board.Cells[c].Nation != kUno) continue;
    for (int d = 0; d < 4; ++d) {
      const int t = board.ChairTables[c][d];
      if (t == 0) continue;
      for (int k = first; k <= last; ++k)
        if (game.HandVisible[k] && game.HandSlots[k].Nation == board.Cells[t].Nation &&
            game.HandSlots[k].Gender == board.Cells[c].Gender)
          return {"00X" + Digits(k, 2) + "@" + Digits(c, 3)};
    }
  }
  // Only the first visible card that is not UNO is tried; with no free lounge place the search
  // stops there and the list is empty.
  for (int k = first; k <= last; ++k) {
    if (!game.HandVisible[k] || game.HandSlots[k].Nation == kUno) continue;
    for (int place = 1; place <= kLoungePlaces; ++place) {
      const int c = board.LoungeList[place];
      if (board.Cells[c].Nation == kNoNation) return {"00B" + Digits(k, 2) + "@" + Digits(c, 3)};
    }
    break;
  }
  return {};
}

std::string ChooseAutoMove(GameState& game, int player) {
  std::vector<std::string> moves = GenerateMoves(game, player);
  if (moves.empty()) return "";
  if (moves.size() > 1 && game.TurnNumber != 1 && game.LookAheadOn) {
    const std::vector<std::string> list6 = moves;
    std::vector<std::string> list4;
    const int opponent = player == 1 ? 0 : 1;
    for (const std::string& m : list6) {
      const int k1 = Field(m, 4, 2), c1 = Field(m, 7, 3);
      // Candidates are seated without updating tables and unseated by clearing nation and gender
      // of their chairs.
      Seat(game, k1, c1);
      int c2 = 0;
      if (m[2] == 'D') {
        c2 = Field(m, 14, 3);
        Seat(game, Field(m, 11, 2), c2);
      }
      const std::vector<std::string> own = GenerateMoves(game, player);
      const std::vector<std::string> reply = GenerateMoves(game, opponent);
      const std::string own0 = own.empty() ? "" : own.front();
      const std::string reply0 = reply.empty() ? "" : reply.front();
      // A player with no move counts as scoring 0.
      const int follow = own.empty() ? 0 : Field(own0, 1, 2);
      const int answer = reply.empty() ? 0 : Field(reply0, 1, 2);
      for (int c : {c1, c2}) {
        if (c == 0) continue;
        game.board.Cells[c].Nation = kNoNation;
        game.board.Cells[c].Gender = 0;
      }
      // Follow-up score, then 99 minus the reply, then the move text: follow 5 and reply 3 give
      // "0596 ", so a higher follow-up wins, then a weaker reply.
      const std::string key = Digits(follow, 2) + Digits(99 - answer, 2) + " " + m + " " + own0 + "," + reply0;
      // A sorted list puts an item after every item that is not greater.
      list4.insert(std::upper_bound(list4.begin(), list4.end(), key, LessNoCase), key);
    }
    // The largest key; among equal keys this is the last inserted, since upper_bound places an
    // equal key after earlier ones.
    const std::string& winner = list4.back();
    const std::size_t a = winner.find(' '), b = winner.find(' ', a + 1);
    // The move text lies between the first two blanks of the key and goes to the front of moves.
    moves.insert(moves.begin(), winner.substr(a + 1, b - a - 1));
  }
  // When the next lounge cell is the fifth, a visible card that is not UNO and not used by the
  // chosen move goes there instead.
  if (game.board.NextLoungeCell == kFifthLoungeCell) {
    const std::string& m0 = moves.front();
    const int used1 = Field(m0, 4, 2);
    const int used2 = m0[2] == 'D' ? Field(m0, 11, 2) : -1;
    for (int k = game.FirstCard(player); k <= game.LastCard(player); ++k) {
      if (!game.HandVisible[k] || k == used1 || k == used2 || game.HandSlots[k].Nation == kUno) continue;
      moves.insert(moves.begin(), "00B" + Digits(k, 2) + "@" + Digits(kFifthLoungeCell, 3));
      break;
    }
  }
  return moves.front();
}

GameState NewSelfPlayGame(unsigned seed, int cardsPerPlayer) {
  GameState game(std::vector<std::string>{"a.gif", "b.gif", "c.gif", "d.gif", "e.gif", "f.gif", "g.gif", "h.gif",
                                          "i.gif", "j.gif", "k.gif", "l.gif"});
  game.PlayerKind = {kAutoPlayer, kAutoPlayer};
  game.CardsPerPlayer = cardsPerPlayer;
  // The game clock always reads 0.
  game.Clock = [] { return 0.0; };
  platform::Random random(seed, [] { return 0.0; });
  game.NewGame(random);
  return game;
}

GameState MidGame(unsigned seed, int turns, int cardsPerPlayer) {
  GameState game = NewSelfPlayGame(seed, cardsPerPlayer);
  // Stops early once no automatic player is to move.
  for (int t = 0; t < turns && game.AutoToMove(); ++t) game.PlayAutoTurn();
  return game;
}

// Seats one guest of each table's nation beside that table, alternating genders, then puts UNO
// cards in the first four hand slots and removes every UNO card from the deck.
GameState WorstCase(unsigned seed) {
  GameState game = NewSelfPlayGame(seed, kMaxCardsPerPlayer);
  Board& board = game.board;
  int gender = Gentleman;
  for (int i = 1; i <= kTables; ++i) {
    const int t = board.TableList[i];
    for (int c : board.TableChairs[t]) {
      const auto& around = board.ChairTables[c];
      // Only chairs touching exactly one table are used.
      if (std::count_if(around.begin(), around.end(), [](int x) { return x > 0; }) != 1) continue;
      board.Cells[c].Nation = board.Cells[t].Nation;
      board.Cells[c].Gender = gender;
      board.UpdateTablesAfterSeat(c);
      gender = gender == Gentleman ? Lady : Gentleman;
      break;
    }
  }
  const int unoGenders[] = {Gentleman, Gentleman, Lady, Lady};
  for (int k = 0; k < 4; ++k) game.HandSlots[k] = {kUno, unoGenders[k]};
  std::erase_if(game.Deck, [](const Guest& g) { return g.Nation == kUno; });
  // Not turn one, so only scoring moves are listed and look-ahead may run.
  game.TurnNumber = 3;
  game.PlayerKind = {kAutoPlayer, kAutoPlayer};
  return game;
}

}  // namespace ondravel::literal
