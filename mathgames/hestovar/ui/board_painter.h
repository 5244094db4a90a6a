#pragma once

// The card grid drawn in twips on any painter: the board on the window, an image in tests and a
// printed page. A cell is a square of the scheme's face colour with a black border, the suit's
// symbol near its top-left corner and the number's symbol below right of it.

#include <QColor>
#include <QPointF>

#include <string>

#include "cardfaces/twips_canvas.h"
#include "hestovar/model/board.h"
#include "platform/core/color.h"

namespace hestovar {

struct BoardLook {
  platform::Color face = platform::RGB(240, 240, 240);
  // Spades and clubs, and the solution overlay.
  platform::Color dark = platform::RGB(50, 50, 50);
  // Hearts and diamonds.
  platform::Color red = platform::RGB(200, 9, 9);
};

inline constexpr int kSymbolSize = 550;

// The symbol of a suit index (0 S .. 3 C) filling a square of side twips at topLeft, black for
// spades and clubs, red for hearts and diamonds.
void DrawSuitSymbol(cardfaces::TwipsCanvas& canvas, int suitIndex, QPointF topLeft, double side);

// One cell at (r, c) of a board whose first cell's corner lies at origin + (30, 30): the face,
// the border and, unless suit is "", the suit's symbol and the number's symbol ("?" for -1).
void DrawCell(cardfaces::TwipsCanvas& canvas, QPointF origin, const BoardLook& look, int number,
              const std::string& suit, int r, int c);

// Every cell of the grid: cards with their number and suit, suit marks with "?", empty cells as a
// bare border.
void DrawBoard(cardfaces::TwipsCanvas& canvas, QPointF origin, const BoardLook& look, const Board& board);

// The solution's card of every cell in small print over whatever the cell shows.
void DrawSolutionOverlay(cardfaces::TwipsCanvas& canvas, QPointF origin, const BoardLook& look, const Board& board);

}  // namespace hestovar
