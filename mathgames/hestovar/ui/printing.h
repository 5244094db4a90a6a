#pragma once

// Puzzles and solutions on paper: a header naming the puzzle, the grid drawn like the board and,
// on a puzzle page, the cards still to place listed by suit beside it.

#include <string>
#include <vector>

#include "hestovar/model/board.h"
#include "platform/printer.h"

namespace hestovar {

enum class PrintMode { Puzzle, Solution };

// Where the blocks of a page start, in twips.
inline constexpr double kPrintLeft = 1800;
inline constexpr double kPrintTop = 1400;
inline constexpr double kPrintSecondFromFile = 8400;
inline constexpr double kPrintSecondCurrent = 8500;

// One card square at (x, y): its border and number unless number is -1, and its suit's symbol.
void PrintCard(platform::Printer& printer, int number, const std::string& suit, double x, double y);

// One block: the header at (x0, y0) ("Puz#12: title" or "Sol#12: title"), then the grid from
// y0 + 200 (y0 moves down with it). A solution block shows the solution's cards. credit, when not
// empty, goes right of the header in small type.
void PrintPuzzle(platform::Printer& printer, double x0, double& y0, int number, const std::string& title, PrintMode mode,
                 const Board& board, const std::string& credit = {});

// What "Print Puzzles From File" asks for.
struct FilePrintRequest {
  std::string file;
  int first = 1;
  int last = 1;
  bool solutions = true;
};

struct FilePrintResult {
  int printed = 0;
  // Numbers that could not be read; their blocks stay empty.
  std::vector<int> skipped;
};

// Prints puzzles first .. last of the file, two blocks a page: each puzzle with its solution below
// it, or two puzzles. The puzzles are read into boards of their own, never the one on the window;
// a puzzle whose solution is not known gets no solution block. The job starts with the first
// puzzle printed: a run that prints none leaves the printer without a job.
FilePrintResult PrintPuzzleFile(platform::Printer& printer, const FilePrintRequest& request,
                                const std::string& credit = {});

}  // namespace hestovar
