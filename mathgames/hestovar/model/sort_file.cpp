#include "hestovar/model/sort_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/core/file_io.h"
#include "platform/core/leading_number.h"
#include "platform/core/shown_value.h"
#include "platform/core/units.h"

namespace hestovar {

namespace {

constexpr char kCrLf[] = "\r\n";

// Zero-padded to width digits; a negative value gets its minus sign in front of them.
std::string Digits(long value, int width) {
  char text[32];
  // Negated as unsigned: the least long (a mark number far below the range) has no positive twin.
  const unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::snprintf(text, sizeof text, "%0*lu", width, magnitude);
  return value < 0 ? std::string("-") + text : text;
}

// The number at the front of a text rounded to a whole number; 0 when there is none.
long NumericValue(std::string_view text) { return platform::RoundEven(platform::LeadingValue(text)); }

// The number after the "#" of the record's mark.
long MarkNumber(const PuzzleFileRecord& record) { return NumericValue(std::string_view(record.mark).substr(1)); }

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

}  // namespace

bool NameTheSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (std::filesystem::equivalent(a, b, ec)) return true;
  return Lower(std::filesystem::absolute(a, ec).lexically_normal().string()) ==
         Lower(std::filesystem::absolute(b, ec).lexically_normal().string());
}

std::string SortKeyOf(const PuzzleFileRecord& record, SortKey key, platform::Random& random) {
  switch (key) {
    case SortKey::Header:
      return record.title;
    case SortKey::PuzzleSize:
      return Digits(static_cast<long>(record.record.rows) * record.record.cols, 3);
    case SortKey::PuzzleNumber:
      return Digits(MarkNumber(record), 5);
    case SortKey::Blanks: {
      long blanks = 0;
      for (int r = 1; r <= record.record.rows; ++r) {
        for (int c = 1; c <= record.record.cols; ++c) blanks += record.record.grid[CellIndex(r, c)] == kEmpty ? 1 : 0;
      }
      return Digits(blanks, 5);
    }
    case SortKey::Random:
      random.Randomize();
      return Digits(random.Below(99999) - 1, 5);
  }
  return "";
}

std::string SortedFileName(const std::string& source) {
  const std::size_t slash = source.find_last_of("/\\");
  const std::size_t dot = source.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return source.substr(0, dot) + "_sorted" + source.substr(dot);
}

int RenumberStart(const std::string& text) {
  const long value = NumericValue(text);
  return value < 1 || value > 99999999 ? 1 : static_cast<int>(value);
}

std::vector<std::string> SortedRecords(const std::vector<PuzzleFileRecord>& records, const SortRequest& request,
                                       platform::Random& random) {
  struct Item {
    // The mark's number when the records go by it, else 0.
    long number;
    std::string order;
    const PuzzleFileRecord* record;
  };
  // Random order is a key of its own, walked ascending.
  const SortKey key = request.order == SortOrder::Random ? SortKey::Random : request.key;
  std::vector<Item> items;
  for (const PuzzleFileRecord& record : records) {
    std::string text = SortKeyOf(record, key, random) + '\r' + record.mark + '\r' + record.title + '\r' +
                       record.size;
    for (const std::string& row : record.rows) text += '\r' + row;
    const long number = key == SortKey::PuzzleNumber ? MarkNumber(record) : 0;
    items.push_back({number, Lower(text), &record});
  }
  // Marks go by their numbers: as five-digit text a sixth digit or a minus sign would put them out
  // of order. From 0 to 99999 the two orders agree.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.number != b.number ? a.number < b.number : a.order < b.order;
  });
  if (request.order == SortOrder::Descending) std::reverse(items.begin(), items.end());
  const bool renumber = request.renumber || key == SortKey::Random;
  std::vector<std::string> written;
  int number = request.start < 1 ? 1 : request.start;
  for (const Item& item : items) {
    const PuzzleFileRecord& record = *item.record;
    std::string text = (renumber ? record.mark.substr(0, 1) + std::to_string(number++) : record.mark) + kCrLf;
    text += record.title + kCrLf + record.size + kCrLf;
    for (const std::string& row : record.rows) text += row + kCrLf;
    written.push_back(std::move(text));
  }
  return written;
}

SortResult SortPuzzleFile(const SortRequest& request, platform::Random& random) {
  SortResult result;
  if (NameTheSameFile(request.source, request.output)) {
    result.outcome = SortResult::Outcome::SameFile;
    result.message = "Input and output files cannot be same";
    return result;
  }
  const std::string failed = std::string("Unable to sort file:") + kCrLf + platform::ShownValue(request.source);
  const PuzzleFileReadResult read = ReadPuzzleRecords(request.source);
  if (!read.ok) {
    result.message = failed + kCrLf + read.error;
    return result;
  }
  if (read.records.empty()) {
    result.outcome = SortResult::Outcome::NoPuzzles;
    result.message = "There are no puzzles in this file";
    return result;
  }
  std::string text;
  for (const std::string& record : SortedRecords(read.records, request, random)) text += record;
  const platform::FileWriteResult written = platform::ReplaceFileAtomically(request.output, text);
  if (!written.ok) {
    result.message = failed + kCrLf + written.error;
    return result;
  }
  result.outcome = SortResult::Outcome::Sorted;
  result.written = static_cast<int>(read.records.size());
  result.message =
      std::to_string(result.written) + " puzzles sorted to file:" + kCrLf + platform::ShownValue(request.output);
  return result;
}

}  // namespace hestovar
