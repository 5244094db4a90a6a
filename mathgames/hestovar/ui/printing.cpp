/*
 * Draws puzzle blocks onto the platform printer in twips. Each card square is a bordered cell
 * holding its number and its suit symbol; the symbol is painted off-screen by the board's own
 * routine and pasted in as a picture. PrintPuzzle lays out a header and the grid, taken from
 * either the player's grid or the solution. In puzzle mode it adds a column of suit symbols, each
 * followed by the first letters of that suit's remaining entries. PrintPuzzleFile loads each
 * requested number into a local Board, places two blocks a page at fixed tops and records the
 * numbers that failed to load.
 */
#include "hestovar/ui/printing.h"

#include <QImage>
#include <QPainter>

#include <optional>

#include "cardfaces/twips_canvas.h"
#include "hestovar/model/editing.h"
#include "hestovar/model/puzzle_file.h"
#include "hestovar/ui/board_painter.h"

namespace hestovar {

namespace {

constexpr int kPrintLineWidth = 6;
// The printed symbol is two thirds the size the board uses.
constexpr double kPrintSymbolSize = kSymbolSize / 1.5;
// The symbol is drawn on a picture this many pixels square and stretched onto the paper.
constexpr int kSymbolPixels = 240;

// The suit's symbol as the board draws it, on white.
QImage SuitPicture(int suitIndex) {
  QImage picture(kSymbolPixels, kSymbolPixels, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Maps kSymbolSize twips onto kSymbolPixels so DrawSuitSymbol, which works in twips, fills the
  // picture exactly; for a 480-twip size this would be 2 twips per pixel.
  const double twipsPerPixel = static_cast<double>(kSymbolSize) / kSymbolPixels;
  cardfaces::TwipsCanvas canvas(painter, QSizeF(twipsPerPixel, twipsPerPixel));
  DrawSuitSymbol(canvas, suitIndex, {}, kSymbolSize);
  return picture;
}

// Print writes at the printer's current position, so the position is moved first.
void PrintText(platform::Printer& printer, double x, double y, const std::string& text) {
  printer.SetCurrentX(x);
  printer.SetCurrentY(y);
  printer.Print(text);
}

void SetFont(platform::Printer& printer, double points, bool bold) {
  printer.SetFontName("Arial");
  printer.SetFontSize(points);
  printer.SetFontBold(bold);
}

}  // namespace

// The line width and colour are set on every call, because the caller may have changed them
// between cards.
void PrintCard(platform::Printer& printer, int number, const std::string& suit, double x, double y) {
  printer.SetDrawWidth(kPrintLineWidth);
  printer.SetForeColor(0);
  std::string text;
  // A number of -1 marks a legend entry: only the suit symbol is drawn, with no border and no
  // number.
  if (number != -1) {
    printer.Box(x, y, x + kCellSize, y + kCellSize, platform::Color{0});
    text = std::string(NumSym(number));
  }
  // An unrecognised suit letter gives a negative index, which falls back to the first suit's
  // symbol.
  const int suitIndex = SuitIndex(suit);
  printer.PaintPicture(SuitPicture(suitIndex < 0 ? 0 : suitIndex), x + 60, y + 50, kPrintSymbolSize, kPrintSymbolSize);
  SetFont(printer, 14, true);
  // The number sits near the lower right of the cell, 560 twips across and 500 down from its
  // corner.
  if (!text.empty()) PrintText(printer, x + 560, y + 500, text);
}

void PrintPuzzle(platform::Printer& printer, double x0, double& y0, int number, const std::string& title, PrintMode mode,
                 const Board& board, const std::string& credit) {
  // The header's y is kept because y0 moves down before the credit is printed, and the credit goes
  // on the header line.
  const double headerY = y0;
  printer.SetForeColor(0);
  SetFont(printer, 8, false);
  PrintText(printer, x0, y0, (mode == PrintMode::Puzzle ? "Puz#" : "Sol#") + std::to_string(number) + ": " + title);
  SetFont(printer, 16, false);
  y0 += 200;
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      const double x = CellX(c) + x0;
      const double y = CellY(r) + y0;
      // The cell holds a card value; anything outside 1..kDeckSize, an empty cell for instance, is
      // drawn as a plain bordered square.
      const int v = mode == PrintMode::Solution ? board.Solution[CellIndex(r, c)] : board.Grid[CellIndex(r, c)];
      if (v < 1 || v > kDeckSize) {
        printer.Box(x, y, x + kCellSize, y + kCellSize, platform::Color{0});
      } else {
        // The card value is split into number and suit letter; PrintCard turns the letter back
        // into a suit index.
        PrintCard(printer, NumberOfCard(v), std::string(1, SuitLetter(SuitOfCard(v))), x, y);
      }
    }
  }
  if (mode == PrintMode::Puzzle) {
    for (int s = 1; s <= kSuits; ++s) {
      // The legend column stands 900 twips right of the text column after the grid.
      const double x = TextX(kGridSide) + x0 + 900;
      const double y = TextY(s) + y0;
      // The symbol is raised 100 twips so the letters printed at y line up with it.
      PrintCard(printer, -1, std::string(1, SuitLetter(s - 1)), x, y - 100);
      const auto& remain = board.Remain[static_cast<std::size_t>(s - 1)];
      for (std::size_t j = 0; j < remain.size(); ++j) {
        // Each remaining entry contributes its first character, at 300-twip steps starting 500
        // right of the symbol; the third entry (j = 2) lands at x + 1100.
        PrintText(printer, x + 500 + 300 * static_cast<double>(j), y, remain[j].substr(0, 1));
      }
    }
  }
  if (!credit.empty()) {
    SetFont(printer, 6, false);
    // The credit is printed on the header line, right of the title.
    PrintText(printer, x0 + TextX(6) + 500, headerY, credit);
  }
}

// Every puzzle is loaded into a Board local to this call.
FilePrintResult PrintPuzzleFile(platform::Printer& printer, const FilePrintRequest& request, const std::string& credit) {
  FilePrintResult result;
  struct Read {
    Board board;
    std::string title;
  };
  // A number that cannot be read leaves its block empty.
  auto read = [&](int number) -> std::optional<Read> {
    // A puzzle that fails to load is added to skipped and its block is left blank.
    const PuzzleLoadResult loaded = LoadPuzzle(request.file, number);
    if (!loaded.ok) {
      result.skipped.push_back(number);
      return std::nullopt;
    }
    Read puzzle{{}, loaded.record.title};
    // ApplyPuzzle fills a freshly made board, so no state carries over from the previous puzzle.
    ApplyPuzzle(puzzle.board, loaded.record);
    return puzzle;
  };
  // y is passed by value, so PrintPuzzle's moving it down affects only this block.
  auto print = [&](const Read& puzzle, int number, double y, PrintMode mode) {
    PrintPuzzle(printer, kPrintLeft, y, number, puzzle.title, mode, puzzle.board, credit);
  };
  // With solutions, each page holds one puzzle above its solution and n steps by 1. Without them,
  // each page holds two puzzles and n steps by 2. For example, first = 1 and last = 5 gives pages
  // (1,2), (3,4) and (5).
  for (int n = request.first; n <= request.last; n += request.solutions ? 1 : 2) {
    if (const auto puzzle = read(n)) {
      print(*puzzle, n, kPrintTop, PrintMode::Puzzle);
      ++result.printed;
      // A solution block is printed only when the board reports its solution as known.
      if (request.solutions && puzzle->board.SolutionKnown()) print(*puzzle, n, kPrintSecondFromFile, PrintMode::Solution);
    }
    // The n + 1 <= last check stops an odd-sized range from reading past last.
    if (!request.solutions && n + 1 <= request.last) {
      if (const auto second = read(n + 1)) {
        print(*second, n + 1, kPrintSecondFromFile, PrintMode::Puzzle);
        ++result.printed;
      }
    }
    // Until a puzzle is printed there is no job: a run that prints none sends no blank pages.
    if (printer.Page() > 0) printer.NewPage();
  }
  return result;
}

}  // namespace hestovar
