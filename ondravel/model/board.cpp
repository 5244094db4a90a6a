/*
 * Builds the fixed Ondravel layout and judges guest placements on it. InitBoard, run by the
 * constructor, lays out a square grid numbered row by row from 1. It stamps the table pattern,
 * grows chairs on the open sides of tables and carves out the lounge. It then numbers the tables,
 * chairs and lounge places, and records for each chair its adjacent tables by direction, and for
 * each table its chairs. ResetGameFields clears only per-game state. Scores and refusals read the
 * adjacency arrays: a chair's score sums the scores of the tables it touches.
 */
#include "ondravel/model/board.h"

#include <cmath>

namespace ondravel {

namespace {

// The neighbour of a cell in direction d (left, right, above, below), 0 across the board edge.
int Neighbour(int cell, int d) {
  const RowCol rc = CellToRowCol(cell);
  // Cells run row by row from 1, so left and right are cell ∓ 1 and above and below are ∓
  // BoardColumns. The board is square, so the row bound also uses BoardColumns.
  switch (d) {
    case 0: return rc.col > 1 ? cell - 1 : 0;
    case 1: return rc.col < BoardColumns ? cell + 1 : 0;
    case 2: return rc.row > 1 ? cell - BoardColumns : 0;
    default: return rc.row < BoardColumns ? cell + BoardColumns : 0;
  }
}

// With 13 columns, row 2, column 3 would be cell 16.
int CellAt(int row, int col) { return (row - 1) * BoardColumns + col; }

// Places 1 to 5 score their own number, and places 6 to 10 score -2, -4 … -10. From place 11 on,
// each scores two less than the place five before it: place 11 scores -4 and place 15 scores -12.
// Index 0 is unused.
std::array<int, kLoungePlaces + 1> MakeLoungePoints() {
  std::array<int, kLoungePlaces + 1> points{};
  for (int k = 1; k <= kLoungePlaces; ++k) {
    if (k <= 5) points[k] = k;
    else if (k <= 10) points[k] = -2 * (k - 5);
    else points[k] = points[k - 5] - 2;
  }
  return points;
}

}  // namespace

RowCol CellToRowCol(int cell) {
  // Subtracting 0.5 keeps the last cell of a row in that row: with 13 columns, cell 13 gives
  // floor(12.5 / 13) = 0, which is row 1, column 13, while cell 14 gives row 2, column 1.
  const int row = static_cast<int>(std::floor((cell - 0.5) / BoardColumns)) + 1;
  return {row, cell - (row - 1) * BoardColumns};
}

const std::array<int, kLoungePlaces + 1>& LoungePoints() {
  // Built on first use and shared by every later call.
  static const auto points = MakeLoungePoints();
  return points;
}

// Positions 0 to 9 fill the upper hand area (top 515) and 10 and up the lower one (top 4200).
// Within each ten, 0 to 4 form the first column and 5 to 9 the second; the row is position % 5.
// Position 12, for example, is column 0, row 2.
SlotPosition HandSlotPosition(int position) {
  const int column = (position % 10) / 5;
  const int row = position % 5;
  const int top = position < 10 ? 515 : 4200;
  // The second column stands 0.9 of a cell width to the right, rounded.
  const int secondX = static_cast<int>(std::lround(0.9 * CellWidth)) + 100;
  return {column == 0 ? 100 : secondX, top + row * CellHeight};
}

Board::Board() { InitBoard(); }

void Board::InitBoard() {
  // Every layout array is cleared first, so running InitBoard again rebuilds the board from
  // nothing.
  Cells = {};
  TableList = {};
  ChairList = {};
  LoungeList = {};
  TableIndex = {};
  ChairIndex = {};
  LoungeIndex = {};
  for (auto& dirs : TableChairs) dirs = {};
  for (auto& dirs : ChairTables) dirs = {};

  for (int row = 1; row <= BoardColumns; ++row)
    for (int col = 1; col <= BoardColumns; ++col) {
      CellRecord& c = Cells[CellAt(row, col)];
      c.X = (col - 1) * CellWidth + BoardLeft;
      c.Y = (row - 1) * CellHeight + BoardTop;
    }

  // The table pattern, then the cells that carry panels or the lounge instead. The lounge kind
  // on 69, 75, 95 and 101 keeps chairs from growing around them in the next step.
  for (int row : {2, 4, 10, 12})
    for (int col = 2; col <= 12; col += 2) Cells[CellAt(row, col)].Kind = Table;
  for (int row : {6, 8})
    for (int col : {2, 4, 10, 12}) Cells[CellAt(row, col)].Kind = Table;
  for (int cell : {69, 70, 74, 75, 95, 101}) Cells[cell].Kind = Lounge;
  // These cells stop being tables, so they grow no chairs in the next step.
  for (int cell : {45, 47, 123, 125}) Cells[cell].Kind = Nothing;

  // Every neighbour of a table that is not lounge becomes a chair; a cell between two tables
  // becomes a single chair shared by both.
  for (int cell = 1; cell <= NumCells; ++cell) {
    if (Cells[cell].Kind != Table) continue;
    for (int d = 0; d < kDirections; ++d) {
      const int n = Neighbour(cell, d);
      if (n != 0 && Cells[n].Kind != Lounge) Cells[n].Kind = Chair;
    }
  }
  // The four cells that held lounge only to block chair growth are now emptied.
  for (int cell : {69, 95, 75, 101}) Cells[cell].Kind = Nothing;
  for (int cell = 57; cell <= 61; ++cell) Cells[cell].Kind = Nothing;
  // The lounge block overrides any chairs grown inside it, so its places come only from these rows
  // and columns.
  for (int row = 6; row <= 9; ++row)
    for (int col = 5; col <= 9; ++col) Cells[CellAt(row, col)].Kind = Lounge;

  // Tables, chairs and lounge places are numbered from 1 in cell order, and the Index arrays map
  // each cell back to its number.
  int tables = 0, chairs = 0, places = 0;
  for (int cell = 1; cell <= NumCells; ++cell) {
    switch (Cells[cell].Kind) {
      case Chair: ChairList[++chairs] = cell; ChairIndex[cell] = chairs; break;
      case Table: TableList[++tables] = cell; TableIndex[cell] = tables; break;
      case Lounge: LoungeList[++places] = cell; LoungeIndex[cell] = places; break;
      default: break;
    }
  }
  // ChairTables[chair][d] holds the table in direction d, and TableChairs[table][d] the chair
  // there; directions with nothing hold 0.
  for (int cell = 1; cell <= NumCells; ++cell) {
    const int kind = Cells[cell].Kind;
    for (int d = 0; d < kDirections; ++d) {
      const int n = Neighbour(cell, d);
      if (n == 0) continue;
      if (kind == Chair && Cells[n].Kind == Table) ChairTables[cell][d] = n;
      if (kind == Table && Cells[n].Kind == Chair) TableChairs[cell][d] = n;
    }
  }
  ResetGameFields();
}

void Board::ResetGameFields() {
  for (auto& c : Cells) {
    // Every cell is reset, including those that are not tables, and ChairsLeft starts at 4 on
    // each.
    c.NationState = kNoGuestYet;
    c.Nation = kNoNation;
    c.Gender = 0;
    c.ChairsLeft = 4;
  }
  NextLoungeCell = kFirstLoungeCell;
}

const CellRecord& Board::Cell(int cell) const {
  static const CellRecord kOutside{};
  // Out-of-range cells, such as the 0 entries of the adjacency arrays, read as an empty record
  // instead of indexing outside Cells.
  if (cell < 0 || cell >= kCellSlots) return kOutside;
  return Cells[cell];
}

bool Board::IsEmptyChair(int cell) const {
  const CellRecord& c = Cell(cell);
  return c.Kind == Chair && c.Nation == kNoNation;
}

// Searches in lounge-place order and returns 0 when every place is taken.
int Board::FirstFreeLoungeCell() const {
  for (int k = 1; k <= kLoungePlaces; ++k)
    if (Cells[LoungeList[k]].Nation == kNoNation) return LoungeList[k];
  return 0;
}

GenderCount Board::CountTableGenders(int table) const {
  GenderCount count;
  for (int chair : TableChairs.at(table)) {
    const int g = Cell(chair).Gender;
    if (g == Lady) ++count.ladies;
    else if (g == Gentleman) ++count.gentlemen;
  }
  return count;
}

// Two guests score only as one lady and one gentleman (4); three score 6 and four score 8. Any
// seated stranger, meaning a nation other than the table's and not UNO, halves the score: three
// guests with one stranger give 3.
int Board::TableScore(int table) const {
  const int own = Cell(table).Nation;
  int guests = 0, ladies = 0, strangers = 0;
  for (int chair : TableChairs.at(table)) {
    const CellRecord& c = Cell(chair);
    if (c.Gender == Gentleman || c.Gender == Lady) {
      ++guests;
      if (c.Gender == Lady) ++ladies;
    }
    if (c.Nation != kNoNation && c.Nation != own && c.Nation != kUno) ++strangers;
  }
  int single = 0;
  if (guests == 2 && ladies == 1) single = 4;
  else if (guests == 3) single = 6;
  else if (guests == 4) single = 8;
  return strangers == 0 ? single : single / 2;
}

int Board::PlacementScore(int cell) const {
  // Lounge cells are checked first and scored from the place table rather than from adjacent
  // tables.
  if (Cell(cell).Kind == Lounge) return LoungePoints()[LoungeIndex.at(cell)];
  if (cell < 1 || cell > NumCells) return 0;
  int score = 0;
  // A chair touching two tables earns both tables' scores.
  for (int t : ChairTables[cell])
    if (t > 0) score += TableScore(t);
  return score;
}

void Board::UpdateTablesAfterSeat(int chair) {
  // Each adjacent table loses one free chair and has its state recomputed. Any seated nation other
  // than the table's own, UNO included, makes it mixed.
  for (int t : ChairTables.at(chair)) {
    if (t <= 0) continue;
    CellRecord& table = Cells[t];
    if (table.ChairsLeft > 0) --table.ChairsLeft;
    table.NationState = kSingleNation;
    for (int c : TableChairs[t]) {
      const int nation = Cell(c).Nation;
      if (nation != kNoNation && nation != table.Nation) {
        table.NationState = kMixed;
        break;
      }
    }
  }
}

bool Board::CountryRefused(const Guest& guest, int chair, std::string* message) const {
  const auto& tables = ChairTables.at(chair);
  // An UNO guest fits only if no adjacent table's state ranks above kSingleNation; any other guest
  // needs at least one adjacent table of its own nation.
  if (guest.Nation == kUno) {
    for (int t : tables)
      if (t > 0 && Cells[t].NationState > kSingleNation) {
        if (message) *message = "Not a SINGLE nation table";
        return true;
      }
    return false;
  }
  for (int t : tables)
    if (t > 0 && Cells[t].Nation == guest.Nation) return false;
  if (message) *message = "Wrong Country";
  return true;
}

bool Board::GenderRefused(const Guest& guest, int chair, std::string* message) const {
  // With the limit off, gender never refuses. Otherwise the first adjacent table that breaks a
  // rule supplies the message.
  if (!GenderLimit) return false;
  for (int t : ChairTables.at(chair)) {
    if (t <= 0) continue;
    const GenderCount n = CountTableGenders(t);
    const char* refusal = nullptr;
    if (n.ladies == 2 && guest.Gender == Lady) refusal = "Too many Ladies";
    else if (n.gentlemen == 2 && guest.Gender == Gentleman) refusal = "Too many Gentlemen";
    else if (n.ladies == 1 && n.gentlemen == 0 && guest.Gender == Lady) refusal = "Cannot seat 2 Ladies alone";
    else if (n.gentlemen == 1 && n.ladies == 0 && guest.Gender == Gentleman)
      refusal = "Cannot seat 2 Gentlemen alone";
    if (refusal) {
      if (message) *message = refusal;
      return true;
    }
  }
  return false;
}

// Runs the same two checks as CheckPlacement with no messages, for callers that need only the
// verdict.
bool Board::PlacementInvalid(const Guest& guest, int chair) const {
  return CountryRefused(guest, chair, nullptr) || GenderRefused(guest, chair, nullptr);
}

PlacementCheck Board::CheckPlacement(const Guest& guest, int cell) const {
  const CellRecord& c = Cell(cell);
  auto refuse = [](const char* text) { return PlacementCheck{1, text}; };
  if (c.Kind == Lounge) {
    // Lounge places must be taken in order, so a cell number past NextLoungeCell is refused.
    if (cell > NextLoungeCell) return refuse("Cannot skip Lounge places");
    if (c.Nation != kNoNation) return refuse("Lounge already occupied");
    if (guest.Nation == kUno) return refuse("Cannot seat UNO in the Lounge");
    return {};
  }
  // A cell holding an UNO guest is accepted when it touches a table of the guest's nation; the
  // occupied and gender checks are not run for it.
  if (c.Nation == kUno) {
    for (int t : ChairTables.at(cell))
      if (t > 0 && Cells[t].Nation == guest.Nation) return {};
    return refuse("Wrong Country");
  }
  if (c.Kind != Chair) return refuse("No chair");
  if (c.Nation != kNoNation) return refuse("Chair already occupied");
  PlacementCheck check;
  // The country check runs first, and a refusal stops there, so the message is always that of the
  // first rule broken.
  if (CountryRefused(guest, cell, &check.message) || GenderRefused(guest, cell, &check.message))
    check.invalid = 1;
  return check;
}

}  // namespace ondravel
