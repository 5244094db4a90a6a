#pragma once

// Sorting a puzzle file: every record is read with the puzzle reader, given a key by one of five
// criteria, ordered by key (the mark's number as a number, whatever its digits; records with equal
// keys by their mark line, then title, then the rest, letter case ignored) and written to another
// file ascending or descending, the record marks renumbered from a start number or left as they
// were. Lines are written as they stood.

#include <string>
#include <vector>

#include "hestovar/model/puzzle_file.h"
#include "platform/core/random.h"

namespace hestovar {

enum class SortKey { Header, PuzzleSize, PuzzleNumber, Blanks, Random };
enum class SortOrder { Ascending, Descending, Random };

// The key of one record: the title; rows x columns in three digits; the mark's number in five
// digits; the empty cells ("@") in five digits; a random draw in five digits.
std::string SortKeyOf(const PuzzleFileRecord& record, SortKey key, platform::Random& random);

// The output name proposed for a source: "_sorted" before the extension of the file's own name
// ("dir/puzzles.hvr" gives "dir/puzzles_sorted.hvr"); "" for a name without an extension.
std::string SortedFileName(const std::string& source);

// The first number of a renumbering: the numeric value of the text, 1 when it is below 1 or no
// number.
int RenumberStart(const std::string& text);

// Whether two names are one file: the same file on disk, or the same path ignoring letter case.
bool NameTheSameFile(const std::string& a, const std::string& b);

struct SortRequest {
  std::string source;
  std::string output;
  SortKey key = SortKey::PuzzleNumber;
  SortOrder order = SortOrder::Ascending;
  bool renumber = true;
  int start = 1;
};

struct SortResult {
  enum class Outcome { Sorted, NoPuzzles, SameFile, Failed } outcome = Outcome::Failed;
  int written = 0;
  // The notice to show: "n puzzles sorted to file:" CR LF output, or why nothing was written.
  std::string message;
};

// The records of the source in sorted order, with their marks as they will be written.
std::vector<std::string> SortedRecords(const std::vector<PuzzleFileRecord>& records, const SortRequest& request,
                                       platform::Random& random);

// Sorts source into output (replaced through a temporary beside it). The source is never written:
// an output naming the same file is refused.
SortResult SortPuzzleFile(const SortRequest& request, platform::Random& random);

}  // namespace hestovar
