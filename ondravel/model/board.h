#pragma once

// The board of the guest-seating game without a window: the 13 by 13 cells with their positions
// and kinds, the lookup lists that tie chairs, tables and lounge places together, and the rules
// that look at the board (legality of a placement, table updates, scores).
//
// Guests are held as small codes, not names, so that move generation can test thousands of
// placements a millisecond: nation 0 is "no guest", 1..12 the countries of the game (the window
// gets their names from GameState::NationName) and kUno a seated or held UNO card.

#include <array>
#include <string>

namespace ondravel {

// Geometry, in twips.
inline constexpr int CellWidth = 700;
inline constexpr int CellHeight = 630;
inline constexpr int BoardLeft = 1600;
inline constexpr int BoardTop = 100;
inline constexpr int NumCells = 169;
inline constexpr int BoardColumns = 13;
// Cells 0..182 exist; 1..169 are the board, the rest stand for missing neighbours.
inline constexpr int kCellSlots = 183;

// Kinds of cell.
inline constexpr int Nothing = 0;
inline constexpr int Table = 1;
inline constexpr int Lounge = 2;
inline constexpr int Chair = 3;
inline constexpr int Card = 4;
inline constexpr const char* KindNames[] = {"Nothing", "Table", "Lounge", "Chair", "Card"};

// Genders of a guest.
inline constexpr int Gentleman = 1;
inline constexpr int Lady = 2;
inline constexpr const char* GenderNames[] = {"", "Gentleman", "Lady"};

// Nations of a cell or a hand card.
inline constexpr int kNoNation = 0;
inline constexpr int kCountries = 12;
inline constexpr int kUno = kCountries + 1;

inline constexpr int kTables = 24;
inline constexpr int kChairs = 68;
inline constexpr int kLoungePlaces = 20;
inline constexpr int kFirstLoungeCell = 70;
// The fifth lounge place, the last that earns points.
inline constexpr int kFifthLoungeCell = 74;
// Directions of the lookup tables: left, right, above, below.
inline constexpr int kDirections = 4;

// Nation states of a table.
inline constexpr int kNoGuestYet = 0;
inline constexpr int kSingleNation = 1;
inline constexpr int kMixed = 2;

struct CellRecord {
  int X = 0;
  int Y = 0;
  int Nation = kNoNation;
  int Kind = Nothing;
  int Gender = 0;
  int NationState = kNoGuestYet;
  int ChairsLeft = 4;

  bool operator==(const CellRecord&) const = default;
};

// The guest of a hand card.
struct Guest {
  int Nation = kNoNation;
  int Gender = 0;

  bool operator==(const Guest&) const = default;
};

struct GenderCount {
  int ladies = 0;
  int gentlemen = 0;
};

struct PlacementCheck {
  // 1 refused, 0 allowed.
  int invalid = 0;
  std::string message;
};

struct RowCol {
  int row = 0;
  int col = 0;
};

// row = floor((cell - 0.5) / 13) + 1, col = cell - (row - 1) * 13.
RowCol CellToRowCol(int cell);

// The points of lounge place 1..20 (index 0 unused).
const std::array<int, kLoungePlaces + 1>& LoungePoints();

class Board {
 public:
  // Builds the fixed layout (InitBoard).
  Board();

  // The fixed layout and every per-game field cleared.
  void InitBoard();
  // The per-game fields of cells 0..182 back to a new game's values.
  void ResetGameFields();

  // A cell outside 0..182 reads as an empty Nothing cell.
  const CellRecord& Cell(int cell) const;
  CellRecord& MutableCell(int cell) { return Cells.at(static_cast<std::size_t>(cell)); }

  bool IsEmptyChair(int cell) const;

  // --- Rules ----------------------------------------------------------------------------------
  // The first rule that refuses guest on cell, with its message, or allowed with "".
  PlacementCheck CheckPlacement(const Guest& guest, int cell) const;
  // The country or single-nation test and the gender tests for an empty chair, without messages.
  bool PlacementInvalid(const Guest& guest, int chair) const;
  // The tables next to chair after a guest has sat down on it.
  void UpdateTablesAfterSeat(int chair);
  GenderCount CountTableGenders(int table) const;
  int TableScore(int table) const;
  // Lounge points of a lounge place, else the sum of the scores of the tables beside the cell.
  int PlacementScore(int cell) const;

  // --- Per-game fields --------------------------------------------------------------------------
  std::array<CellRecord, kCellSlots> Cells{};
  bool GenderLimit = true;
  // The lounge place to fill next, 0 when the lounge is full.
  int NextLoungeCell = kFirstLoungeCell;
  // The first empty lounge place in place order, 0 when all are taken.
  int FirstFreeLoungeCell() const;

  // --- Lookup lists (index 0 unused in the lists; 0 = none in the maps) ---------------------
  std::array<int, kTables + 1> TableList{};
  std::array<int, kChairs + 1> ChairList{};
  std::array<int, kLoungePlaces + 1> LoungeList{};
  std::array<int, kCellSlots> TableIndex{};
  std::array<int, kCellSlots> ChairIndex{};
  std::array<int, kCellSlots> LoungeIndex{};
  std::array<std::array<int, kDirections>, NumCells + 1> TableChairs{};
  std::array<std::array<int, kDirections>, NumCells + 1> ChairTables{};

 private:
  bool GenderRefused(const Guest& guest, int chair, std::string* message) const;
  bool CountryRefused(const Guest& guest, int chair, std::string* message) const;
};

// Screen place of hand layout position 0..19 (player 1 at 0..9, player 2 at 10..19).
struct SlotPosition {
  int X = 0;
  int Y = 0;
};
SlotPosition HandSlotPosition(int position);

}  // namespace ondravel
