/*
 * Runs the propagation solver over a board and turns a grid into a backup text and back again.
 * SolvePuzzle holds SolvingFlag up through a scope object for the whole solve. It repeats
 * Propagation sweeps until one places no card, copies the result to the board, then judges whether
 * the grid is full and keeps the rules. BackupGrid and RestoreGrid share one row-major,
 * semicolon-ended form, so RestoreGrid takes back what BackupGrid wrote for a board of the same
 * size.
 */
#include "hestovar/model/solver.h"

#include <charconv>
#include <vector>

#include "hestovar/model/propagation.h"

namespace hestovar {

namespace {

// Scoped so that SolvingFlag drops however the solve ends.
class SolvingScope {
 public:
  explicit SolvingScope(Board& board) : board_(board) { board_.SolvingFlag = true; }
  ~SolvingScope() { board_.SolvingFlag = false; }
  SolvingScope(const SolvingScope&) = delete;
  SolvingScope& operator=(const SolvingScope&) = delete;

 private:
  Board& board_;
};

}  // namespace

int SolvePuzzle(Board& board, const LetEventsRun& letEventsRun) {
  // The scope lowers SolvingFlag again on every return below, the early kNotSolved from the cell
  // scan included.
  SolvingScope solving(board);
  Propagation grid(board);
  grid.Recompute();
  for (;;) {
    if (letEventsRun) letEventsRun();
    // Lists are recomputed between the two placing steps, so PlaceSingleCells sees candidates that
    // allow for the cells just filled by single candidates.
    int placed = grid.PlaceSingleCandidates();
    grid.Recompute();
    // The next sweep starts from these lists: the cells just filled have none, the others keep the
    // lists computed before this pass.
    placed += grid.PlaceSingleCells();
    // The count adds up both rules, so the loop ends only when a whole sweep placed nothing at
    // all.
    if (placed == 0) break;
  }
  grid.CopyTo(board);
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      // Any cell still empty means propagation stalled short of a full grid.
      if (board.Grid[CellIndex(r, c)] == kEmpty) return kNotSolved;
    }
  }
  return board.BreaksRule() ? kNotSolved : kSolved;
}

std::string BackupGrid(const Board& board) {
  std::string text;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      text += std::to_string(board.Grid[CellIndex(r, c)]);
      text += ';';
    }
  }
  return text;
}

bool RestoreGrid(Board& board, const std::string& backup) {
  std::vector<int> values;
  std::size_t start = 0;
  while (start < backup.size()) {
    std::size_t end = backup.find(';', start);
    if (end == std::string::npos) end = backup.size();
    int value = 0;
    const char* first = backup.data() + start;
    const char* last = backup.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Each field must be a whole decimal number that fills its span up to ';' and lies in
    // -kSuits..kDeckSize. An empty field, such as two ';' in a row, fails from_chars, so it also
    // gives false before any cell is touched.
    if (ec != std::errc() || ptr != last || value < -kSuits || value > kDeckSize) return false;
    values.push_back(value);
    start = end + 1;
  }
  // The count must match the board, for example 49 values for a 7 by 7 board; values are written
  // only after the whole text has passed.
  if (values.size() != static_cast<std::size_t>(board.Cells())) return false;
  auto next = values.begin();
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) board.Grid[CellIndex(r, c)] = *next++;
  }
  return true;
}

}  // namespace hestovar
