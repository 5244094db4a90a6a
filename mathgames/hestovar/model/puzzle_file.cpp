#include "hestovar/model/puzzle_file.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "hestovar/model/puzzle_appender.h"
#include "platform/core/file_io.h"
#include "platform/core/leading_number.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"

namespace hestovar {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr int kCodeBase = 64;

char CellChar(int value) { return static_cast<char>(kCodeBase + value); }

bool IsMark(std::string_view line) { return !line.empty() && line.front() == '#'; }

using LineAt = platform::Lines::iterator;

// The file's text; "" with error set when it cannot be read.
std::string ReadText(const std::string& path, std::string& error, bool* held = nullptr) {
  platform::FileReadResult read = platform::ReadWholeFile(path);
  if (!read.ok) error = read.held ? "the file is in use by another program" : read.error;
  if (held != nullptr) *held = read.held;
  return std::move(read.text);
}

// The line after at, or nothing at the end of the text or at a record mark.
const std::string_view* NextOfRecord(LineAt& at, const LineAt& end) {
  if (at == end) return nullptr;
  ++at;
  return at == end || IsMark(*at) ? nullptr : &*at;
}

// The numeric value of a size field ("  7", " 7.0") rounded to a whole number, when it is a side
// from 1 to 9; nothing for a field that holds anything but one number and blanks after it.
std::optional<int> ReadSide(std::string_view field) {
  const std::optional<platform::LeadingNumber> number = platform::ReadLeadingNumber(field);
  if (!number || field.find_first_not_of(' ', number->end) != std::string_view::npos) return std::nullopt;
  const long side = platform::RoundEven(number->value);
  if (side < 1 || side > kMaxSide) return std::nullopt;
  return static_cast<int>(side);
}

// Reads the size line and the rows that follow the title line at; an error in words, or "" when
// all is sound. at ends on the last line read.
std::string ParseBody(LineAt& at, const LineAt& end, PuzzleRecord& record, std::string* sizeLine,
                      std::vector<std::string>* rowLines) {
  const std::string_view* sizeAt = NextOfRecord(at, end);
  if (sizeAt == nullptr) return "the size line is missing";
  const std::string size(*sizeAt);
  const auto comma = size.find(',');
  if (comma == std::string::npos) return "the size line has no \",\"";
  const auto second = size.find(',', comma + 1);
  const std::string rows = size.substr(0, comma);
  const std::string cols = size.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1);
  const std::optional<int> rowCount = ReadSide(rows);
  const std::optional<int> colCount = ReadSide(cols);
  if (!rowCount || !colCount) return "the size line \"" + platform::ShownValue(size) + "\" gives no size from 1 to 9";
  record.rows = *rowCount;
  record.cols = *colCount;
  *sizeLine = size;
  bool solutionKnown = true;
  for (int r = 1; r <= record.rows; ++r) {
    const std::string_view* rowAt = NextOfRecord(at, end);
    if (rowAt == nullptr) return "row " + std::to_string(r) + " is missing";
    const std::string_view line = *rowAt;
    if (line.size() < static_cast<std::size_t>(record.cols)) return "row " + std::to_string(r) + " is too short";
    const auto bar = line.find('|');
    if (bar == std::string_view::npos) {
      solutionKnown = false;
    } else if (line.size() < bar + 1 + static_cast<std::size_t>(record.cols)) {
      return "the solution of row " + std::to_string(r) + " is too short";
    }
    for (int c = 1; c <= record.cols; ++c) {
      const int value = static_cast<unsigned char>(line[static_cast<std::size_t>(c - 1)]) - kCodeBase;
      if (value < -kSuits || value > kDeckSize) return "row " + std::to_string(r) + " holds an unknown cell code";
      record.grid[CellIndex(r, c)] = value;
      if (bar == std::string_view::npos) continue;
      const int card = static_cast<unsigned char>(line[bar + static_cast<std::size_t>(c)]) - kCodeBase;
      if (card < kEmpty || card > kDeckSize) return "row " + std::to_string(r) + " holds an unknown solution code";
      record.solution[CellIndex(r, c)] = card;
      if (card == kEmpty) solutionKnown = false;
    }
    rowLines->emplace_back(line);
  }
  if (!solutionKnown) record.solution.fill(kEmpty);
  return "";
}

// The title as one line that no reader takes for a record mark.
std::string TitleLine(const std::string& title) {
  std::string line = IsMark(title) ? " " : "";
  line += title;
  for (char& ch : line) {
    if (ch == '\r' || ch == '\n') ch = ' ';
  }
  return line;
}

PuzzleWriteResult Written(const platform::FileWriteResult& result) { return {result.ok, result.error}; }

}  // namespace

int CountPuzzleMarks(std::string_view text) {
  int count = 0;
  for (const std::string_view line : platform::Lines(text)) count += IsMark(line) ? 1 : 0;
  return count;
}

int CountPuzzles(const std::string& path) {
  std::string error;
  return CountPuzzleMarks(ReadText(path, error));
}

namespace {

// The record whose mark stands at at: its title, size line and rows, checked.
std::string ReadRecordAt(LineAt at, const LineAt& end, int number, PuzzleFileRecord& out) {
  out.mark = *at;
  const std::string_view* title = NextOfRecord(at, end);
  if (title == nullptr) return "puzzle " + std::to_string(number) + " has no title";
  out.title = *title;
  out.record.title = out.title;
  const std::string error = ParseBody(at, end, out.record, &out.size, &out.rows);
  if (!error.empty()) return "puzzle " + std::to_string(number) + ": " + error;
  return "";
}

}  // namespace

PuzzleLoadResult LoadPuzzle(const std::string& path, int number) {
  PuzzleLoadResult result;
  std::string error;
  const std::string text = ReadText(path, error, &result.held);
  if (!error.empty()) {
    result.error = error;
    return result;
  }
  // One pass over the text gives the record and the count, so a caller that needs both reads the
  // file once.
  bool found = false;
  const platform::Lines lines(text);
  for (LineAt at = lines.begin(); at != lines.end(); ++at) {
    if (!IsMark(*at) || ++result.count != number) continue;
    PuzzleFileRecord record;
    result.error = ReadRecordAt(at, lines.end(), number, record);
    result.ok = result.error.empty();
    if (result.ok) result.record = record.record;
    found = true;
  }
  if (!found) result.error = "there is no puzzle " + std::to_string(number);
  return result;
}

PuzzleFileReadResult ReadPuzzleRecords(const std::string& path) {
  PuzzleFileReadResult result;
  const std::string text = ReadText(path, result.error);
  if (!result.error.empty()) return result;
  const platform::Lines lines(text);
  for (LineAt at = lines.begin(); at != lines.end(); ++at) {
    if (!IsMark(*at)) continue;
    PuzzleFileRecord record;
    result.error = ReadRecordAt(at, lines.end(), static_cast<int>(result.records.size()) + 1, record);
    if (!result.error.empty()) {
      result.records.clear();
      return result;
    }
    result.records.push_back(std::move(record));
  }
  result.ok = true;
  return result;
}

void ApplyPuzzle(Board& board, const PuzzleRecord& record) {
  board.NRows = record.rows;
  board.NCols = record.cols;
  board.ClearGrid();
  board.Grid = record.grid;
  board.InitialGrid = record.grid;
  board.Solution = record.solution;
  board.MarkUnusedCards();
  board.GetOptions(true);
  board.InitialOptionMask = board.OptionMask;
  board.SolvingFlag = false;
}

std::string PuzzleMarkLine(int number) { return "#" + std::to_string(number) + kCrLf; }

std::string FormatPuzzleRecord(const Board& board, int number, const std::string& title) {
  return PuzzleMarkLine(number == 0 ? 1 : number) + FormatPuzzleBody(board, title);
}

std::string FormatPuzzleBody(const Board& board, const std::string& title) {
  std::string text = TitleLine(title) + kCrLf;
  text += SignedText(board.NRows) + "," + SignedText(board.NCols) + "," + SignedText(board.CountBlanks()) + kCrLf;
  for (int r = 1; r <= board.NRows; ++r) {
    std::string puzzle;
    std::string solution;
    for (int c = 1; c <= board.NCols; ++c) {
      const int i = CellIndex(r, c);
      const int value = board.Grid[i];
      const int card = board.Solution[i];
      // A card stands as the solution's card (a wrong card of the player is not kept), a suit mark
      // as itself.
      puzzle += CellChar(value > 0 ? (card > 0 ? card : value) : value < 0 ? value : kEmpty);
      solution += CellChar(card);
    }
    text += puzzle + "|" + solution + kCrLf;
  }
  return text;
}

PuzzleWriteResult WritePuzzle(const std::string& path, int number, const Board& board, const std::string& title) {
  if (number == 0) return Written(platform::ReplaceFileAtomically(path, FormatPuzzleRecord(board, number, title)));
  const RecordsAppendResult appended =
      AppendRecords(path, [&](int) { return FormatPuzzleRecord(board, number, title); });
  return {appended.ok, appended.error};
}

namespace {

// The number of the record nearest to number that reads as shown, the lower one at a tie; 0 when
// none does. marks holds where each record begins.
int NearestRecordOf(const std::vector<LineAt>& marks, const LineAt& end, int number, const PuzzleRecord& shown) {
  const int count = static_cast<int>(marks.size());
  const auto reads = [&](int n) {
    if (n < 1 || n > count) return false;
    PuzzleFileRecord record;
    return ReadRecordAt(marks[static_cast<std::size_t>(n - 1)], end, n, record).empty() && record.record == shown;
  };
  for (int distance = 0; number - distance >= 1 || number + distance <= count; ++distance) {
    if (reads(number - distance)) return number - distance;
    if (distance > 0 && reads(number + distance)) return number + distance;
  }
  return 0;
}

}  // namespace

PuzzleDeleteResult DeletePuzzle(const std::string& path, int number, const PuzzleRecord& shown) {
  PuzzleDeleteResult result;
  platform::FileLock lock;
  if (const platform::FileWriteResult taken = lock.Take(path); !taken.ok) {
    result.error = taken.error;
    return result;
  }
  const platform::FileReadResult read = platform::ReadHeldFile(lock);
  if (!read.ok) {
    result.error = read.error;
    return result;
  }
  const platform::Lines lines(read.text);
  std::vector<LineAt> marks;
  for (LineAt at = lines.begin(); at != lines.end(); ++at) {
    if (IsMark(*at)) marks.push_back(at);
  }
  if (marks.size() < 2) {
    result.error = "the file holds only one puzzle";
    return result;
  }
  result.number = NearestRecordOf(marks, lines.end(), number, shown);
  if (result.number == 0) {
    result.gone = true;
    result.error = "the puzzle shown is no longer in the file";
    return result;
  }
  // Every line but those of the record, from its mark to the next mark or the end of the file.
  std::string kept;
  kept.reserve(read.text.size());
  int mark = 0;
  for (const std::string_view line : lines) {
    mark += IsMark(line) ? 1 : 0;
    if (mark == result.number) continue;
    kept += line;
    kept += kCrLf;
  }
  const platform::FileWriteResult written = platform::ReplaceFileAtomically(lock.Path(), kept);
  result.ok = written.ok;
  result.error = written.error;
  return result;
}

PuzzleWriteResult CopyPuzzleFile(const std::string& source, const std::string& target) {
  std::error_code ec;
  if (std::filesystem::equivalent(source, target, ec)) return {false, "a file cannot be copied onto itself"};
  const platform::FileReadResult read = platform::ReadWholeFile(source);
  if (!read.ok) return {false, read.error};
  return Written(platform::ReplaceFileAtomically(target, read.text));
}

}  // namespace hestovar
