#pragma once

// The number-pile board without a window: the numbers 1 to MaxNumber stacked on PileCount piles,
// the map between board cells and hit cells, the PositionString of a board and the MoveString of a
// move, the move itself and the solved test.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/random.h"

namespace zolbery {

inline constexpr int kMinPiles = 3;
inline constexpr int kMaxPiles = 6;
// The board arrays have room for piles 0..10 and levels 0..20; pile 0 and level 0 take no part.
inline constexpr int kPileSlots = 11;
inline constexpr int kLevelSlots = 21;
// The block sizes a move may take.
inline constexpr int kMinBlock = 2;
inline constexpr int kMaxBlock = 3;

inline constexpr char kAllDoneText[] = "All done!";
inline constexpr char kAllDoneStyle[] = "vbok+vbhappy";

// Every pile has a level for every number, so no pile can overflow.
constexpr int MaxNumberFor(int piles) { return 4 * piles - 4; }
constexpr bool ValidPileCount(int piles) { return piles >= kMinPiles && piles <= kMaxPiles; }

// The signed number-to-text form: a blank before a number that is not negative (" 7", "-7").
std::string Str(long value);

// A whole number from 1 to n drawn after reseeding the generator from the clock.
int DrawOneTo(platform::Random& random, int n);

struct PileMove {
  int from = 0;
  int to = 0;
  int count = 0;

  bool operator==(const PileMove&) const = default;
};

// The text of a whole board: every cell pile by pile, bottom level first, each number with a blank
// before it and a comma after it, 0 for an empty cell (" 8, 3, 0, ..., 0,"). Two boards are the
// same position when their texts are equal.
using PositionString = std::string;

// The MoveString of one creator move: source, target, count and the heights of source and target
// before the move (" 1, 2, 3, 8, 0").
std::string MoveString(int from, int to, int count, int fromHeight, int toHeight);
// The first three fields of a MoveString, or nothing when they are not numbers.
std::optional<PileMove> ReadMove(std::string_view moveString);

class PileBoard {
 public:
  explicit PileBoard(int piles = kMinPiles);

  // Lays the board out for another number of piles and clears it. A count outside 3..6 is refused
  // and changes nothing.
  bool SetPileCount(int piles);
  int PileCount() const { return piles_; }
  int MaxNumber() const { return MaxNumberFor(piles_); }
  int CellCount() const { return piles_ * MaxNumber(); }

  // The number on (pile, level), level 1 at the bottom; 0 for an empty cell and for every place
  // outside the current piles and levels.
  int Board(int pile, int level) const;
  // Writes a cell of the current board; places outside it are ignored.
  void SetBoard(int pile, int level, int number);
  void Clear();
  bool ValidPile(int pile) const { return pile >= 1 && pile <= piles_; }
  bool ValidLevel(int level) const { return level >= 1 && level <= MaxNumber(); }

  // Hit cells run 1..CellCount pile by pile. Every lookup answers for the current layout only,
  // so cells of an earlier, larger layout never take part (index 0 and pile 0 mean none).
  int DiscIndex(int pile, int level) const;
  int DiscPile(int index) const;
  int DiscLevel(int index) const;

  // The solved pile on a pile drawn at random; clears the creator's previous move.
  void ResetBoard(platform::Random& random);
  int PileHeight(int pile) const;
  // Numbers from level up to the top of the pile: 1 on the top number, 0 above it.
  int CountFromPos(int pile, int level) const;

  PositionString BoardToString() const;
  // Reads a PositionString written by BoardToString for the same pile count. One with too few
  // fields, a field that is not a number or a number out of range is refused and changes nothing.
  bool StringToBoard(std::string_view position);

  // Moves the top count (2 or 3) numbers of one pile onto another, order kept. Refused, with
  // nothing moved, when the piles are the same or out of range, the count is not 2 or 3, the
  // source holds fewer numbers than count or the target has no room.
  bool MoveNumbers(int from, int to, int count);
  // All numbers on one pile, the largest at the bottom and 1 on top.
  bool CheckSolved() const;

  // The previous accepted move of the creator's walk; cleared by ResetBoard.
  int LastFrom = 0;
  int LastTo = 0;
  int LastCount = 0;

  bool operator==(const PileBoard&) const = default;

 private:
  int piles_ = kMinPiles;
  std::array<std::array<int, kLevelSlots>, kPileSlots> cells_{};
};

}  // namespace zolbery
