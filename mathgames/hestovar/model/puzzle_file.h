#pragma once

// Puzzle files: many records one after another, lines ended by CR LF (LF alone is read too).
//
//   #<number>            the record mark; puzzle n is the n-th line beginning with "#", whatever
//                        number follows it
//   <title>              free text
//   " 7, 7, 14"          rows, columns and empty cells in the signed number-to-text form
//   <row> x rows         the row's cells, "|", the row's solution cards
//
// A cell value v (-4 .. 52) is the character of code 64 + v: "<" .. "?" suit marks (clubs ..
// spades), "@" empty, "A" .. "Z", "[" .. "`", "a" .. "t" the cards 1 .. 52. A solution cell of
// "@", or a row without "|", means the solution is not known.
//
// The reader checks the whole record (codes, size, bars, row lengths) before it hands anything
// out, so a bad record never replaces the puzzle on the board. Every write, appends included,
// goes the file layer's one way (platform/core/file_io.h), so a failed write leaves the old file
// whole.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "hestovar/model/board.h"

namespace hestovar {

inline constexpr char kDefaultPuzzleFile[] = "puzzles.hvr";
inline constexpr char kTempPuzzleFile[] = "TemporaryPuzzleFile.hvr";
inline constexpr char kPuzzleFileTypes[] = "*.hvr;*.txt;*.dat";
inline constexpr char kPuzzleFileTypesName[] = "hestovar Files";

struct PuzzleRecord {
  std::string title;
  int rows = kGridSide;
  int cols = kGridSide;
  // Indexed r + 10 * c; the solution holds 0 where it is not known.
  std::array<int, kCellSlots> grid{};
  std::array<int, kCellSlots> solution{};

  bool operator==(const PuzzleRecord&) const = default;
};

struct PuzzleLoadResult {
  bool ok = false;
  PuzzleRecord record;
  // The records of the file as read (CountPuzzles of the same text), whether or not the one asked
  // for was there; 0 when the file could not be read.
  int count = 0;
  // When not ok: what is wrong, in words.
  std::string error;
  // Not ok because another program's lock kept the file from being read: it is in use, not
  // missing or damaged.
  bool held = false;
};

struct PuzzleWriteResult {
  bool ok = false;
  std::string error;
};

// The number of lines beginning with "#"; 0 when the file is missing or cannot be read.
int CountPuzzles(const std::string& path);
// The number of record marks (lines beginning with "#") in a puzzle file's text.
int CountPuzzleMarks(std::string_view text);

// Reads puzzle number (1-based) of the file; fails for a missing record or a malformed one.
PuzzleLoadResult LoadPuzzle(const std::string& path, int number);

// One record of a file as it stands there: its lines unchanged, and what the reader made of them.
struct PuzzleFileRecord {
  std::string mark;
  std::string title;
  std::string size;
  std::vector<std::string> rows;
  PuzzleRecord record;
};

struct PuzzleFileReadResult {
  bool ok = false;
  std::vector<PuzzleFileRecord> records;
  std::string error;
};

// Every record of the file, each checked as LoadPuzzle checks it; the first bad record fails the
// whole read. Lines before the first record mark are not part of any record.
PuzzleFileReadResult ReadPuzzleRecords(const std::string& path);

// Puts a record on the board as a freshly loaded puzzle: the givens in Grid and InitialGrid, the
// solution, the absent cards marked, the candidates and remaining lists computed and kept as the
// initial candidates, no solve running.
void ApplyPuzzle(Board& board, const PuzzleRecord& record);

// The record of the board: every cell holding a card is written with its solution card (a card
// the player placed is not kept), a suit mark as itself, anything else empty. A title is kept on
// its one line and never taken for a record mark.
std::string FormatPuzzleRecord(const Board& board, int number, const std::string& title);
// The same record without its mark line, for a writer that marks it when it knows the number.
std::string FormatPuzzleBody(const Board& board, const std::string& title);
// The mark line of record number.
std::string PuzzleMarkLine(int number);

// Record number 0 makes the file hold this record alone, marked "#1"; any other number appends the
// record marked with that number (a missing file is created). A run of many records goes through
// one PuzzleAppender (model/puzzle_appender.h), which writes them a batch at a time.
PuzzleWriteResult WritePuzzle(const std::string& path, int number, const Board& board, const std::string& title);

// A record appended: the number written, or 0 on failure.
struct PuzzleAppendResult {
  bool ok = false;
  int number = 0;
  std::string error;
};

struct PuzzleDeleteResult {
  bool ok = false;
  // The number of the record removed.
  int number = 0;
  // No record of the file reads as the puzzle shown (ok is false).
  bool gone = false;
  std::string error;
};

// Removes the record of the puzzle shown, which was loaded as puzzle number: its lines, from its
// mark to the next mark or the end of the file; the other records keep their written numbers. Where
// another program's change has moved it from that number, the nearest record that reads as the
// same puzzle (title, size, cells and solution) goes, the one before it at a tie; where none does,
// nothing is removed. Refused when the file holds only one puzzle. The file's lock is held from the
// read to the write, so no record appended meanwhile is lost.
PuzzleDeleteResult DeletePuzzle(const std::string& path, int number, const PuzzleRecord& shown);

// Copies the whole file to target, replacing it. Refused when both name the same file.
PuzzleWriteResult CopyPuzzleFile(const std::string& source, const std::string& target);

}  // namespace hestovar
