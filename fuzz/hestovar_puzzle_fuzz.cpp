// Hestovar's puzzle files as the board loads them, one record at a time.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "hestovar/model/board.h"
#include "hestovar/model/puzzle_file.h"

namespace {

using hestovar::CellIndex;

void CheckRecord(const hestovar::PuzzleRecord& record) {
  FUZZ_CHECK(record.rows >= 1 && record.rows <= hestovar::kMaxSide);
  FUZZ_CHECK(record.cols >= 1 && record.cols <= hestovar::kMaxSide);
  bool known = true;
  for (int r = 1; r <= record.rows; ++r) {
    for (int c = 1; c <= record.cols; ++c) {
      const int value = record.grid[CellIndex(r, c)];
      const int card = record.solution[CellIndex(r, c)];
      FUZZ_CHECK(value >= -hestovar::kSuits && value <= hestovar::kDeckSize);
      FUZZ_CHECK(card >= hestovar::kEmpty && card <= hestovar::kDeckSize);
      known = known && card != hestovar::kEmpty;
    }
  }
  // A solution is known whole or not at all.
  if (!known) {
    FUZZ_CHECK(std::all_of(record.solution.begin(), record.solution.end(), [](int card) { return card == 0; }));
  }
}

// The board of a record written and read back: the size, the solution and the givens stay, a
// given card standing as the solution's card where the solution is known, and the title on its
// one line.
void CheckRoundTrip(const hestovar::PuzzleRecord& record) {
  hestovar::Board board;
  hestovar::ApplyPuzzle(board, record);
  const std::string path = fuzz::ScratchFolder() + "written.hvr";
  FUZZ_CHECK(hestovar::WritePuzzle(path, 0, board, record.title).ok);
  const hestovar::PuzzleLoadResult again = hestovar::LoadPuzzle(path, 1);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.record.rows == record.rows);
  FUZZ_CHECK(again.record.cols == record.cols);
  FUZZ_CHECK(again.record.solution == record.solution);
  for (int r = 1; r <= record.rows; ++r) {
    for (int c = 1; c <= record.cols; ++c) {
      const int value = record.grid[CellIndex(r, c)];
      const int card = record.solution[CellIndex(r, c)];
      FUZZ_CHECK(again.record.grid[CellIndex(r, c)] == (value > 0 && card > 0 ? card : value));
    }
  }
  std::string title = record.title;
  std::replace(title.begin(), title.end(), '\r', ' ');
  FUZZ_CHECK(again.record.title == title);
}

// Delete of a record as the board shows it, loaded as puzzle number of the file: that record goes
// and no other, from where it stands; a file of one puzzle keeps it.
void CheckDelete(std::string_view bytes, int number, int count, const hestovar::PuzzleRecord& record) {
  const std::string path = fuzz::WriteScratch("deleted.hvr", bytes);
  const hestovar::PuzzleDeleteResult deleted = hestovar::DeletePuzzle(path, number, record);
  FUZZ_CHECK(!deleted.gone);
  if (count < 2) {
    FUZZ_CHECK(!deleted.ok);
    FUZZ_CHECK(hestovar::CountPuzzles(path) == count);
    return;
  }
  FUZZ_CHECK(deleted.ok);
  FUZZ_CHECK(deleted.number == number);
  FUZZ_CHECK(hestovar::CountPuzzles(path) == count - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch(hestovar::kDefaultPuzzleFile, fuzz::Bytes(data, size));
  const int count = hestovar::CountPuzzles(path);
  FUZZ_CHECK(count >= 0);
  // The first few records, the last one and the numbers just outside the file.
  std::vector<int> numbers = {0, count + 1, count};
  for (int n = 1; n <= std::min(count, 4); ++n) numbers.push_back(n);
  for (const int number : numbers) {
    const hestovar::PuzzleLoadResult read = hestovar::LoadPuzzle(path, number);
    if (number < 1 || number > count) FUZZ_CHECK(!read.ok);
    if (!read.ok) {
      FUZZ_CHECK(!read.error.empty());
      continue;
    }
    CheckRecord(read.record);
    CheckRoundTrip(read.record);
    CheckDelete(fuzz::Bytes(data, size), number, count, read.record);
  }
  return 0;
}
