/*
 * Paints the card grid in twips through a TwipsCanvas, so one drawing serves every device it is
 * put on. DrawBoard walks rows and columns from 1 and reads each Grid value to pick a case. A
 * negative value is a suit mark, drawn by DrawCell with number -1. kEmpty gets only a border. Any
 * other value is a card, with its number and suit taken from the board. DrawSolutionOverlay is
 * drawn after the board and prints each solution card's short name over the cells.
 */
#include "hestovar/ui/board_painter.h"

#include <QPainter>

#include "cardfaces/symbol_font.h"
#include "hestovar/model/editing.h"
#include "platform/qt_color.h"

namespace hestovar {

namespace {

// Ordered by suit index 0 to 3; DrawSuitSymbol paints indices 1 and 2 (hearts and diamonds) red.
constexpr int kSymbolCodes[kSuits] = {cardfaces::kSpadeCode, cardfaces::kHeartCode, cardfaces::kDiamondCode,
                                      cardfaces::kClubCode};

QRectF CellRect(QPointF origin, int r, int c) {
  return QRectF(origin.x() + CellX(c), origin.y() + CellY(r), kCellSize, kCellSize);
}

void DrawBorder(cardfaces::TwipsCanvas& canvas, const QRectF& cell) {
  canvas.Frame(cell, 0, Qt::black, cardfaces::kScreenPixelTwips);
}

}  // namespace

void DrawSuitSymbol(cardfaces::TwipsCanvas& canvas, int suitIndex, QPointF topLeft, double side) {
  // An out-of-range index falls back to spades rather than reading past the table.
  if (suitIndex < 0 || suitIndex >= kSuits) suitIndex = 0;
  // A glyph of the symbol font stands about two thirds of its point size high.
  const QFont font = canvas.Font(cardfaces::SymbolFont(), side / 20.0 * 0.95);
  const QString text = cardfaces::SymbolText(kSymbolCodes[suitIndex], font);
  const QSizeF size = canvas.TextSize(font, text);
  // The red here is fixed and does not follow BoardLook, unlike the number's colour in DrawCell.
  const QColor colour = suitIndex == 1 || suitIndex == 2 ? QColor(200, 9, 9) : QColor(Qt::black);
  // Centres the measured glyph in the side-by-side square by splitting the leftover width and
  // height evenly.
  canvas.Text(QPointF(topLeft.x() + (side - size.width()) / 2, topLeft.y() + (side - size.height()) / 2), font,
              colour, text);
}

void DrawCell(cardfaces::TwipsCanvas& canvas, QPointF origin, const BoardLook& look, int number,
              const std::string& suit, int r, int c) {
  const QRectF cell = CellRect(origin, r, c);
  canvas.Fill(cell, platform::ToQColor(look.face));
  DrawBorder(canvas, cell);
  if (suit.empty()) return;
  const int suitIndex = SuitIndex(suit);
  const bool red = suitIndex == 1 || suitIndex == 2;
  // The symbol's square sits 60 twips right and 50 twips down from the cell's corner; the number
  // goes further in, at (560, 475).
  DrawSuitSymbol(canvas, suitIndex, cell.topLeft() + QPointF(60, 50), kSymbolSize);
  // Only the first byte of NumSym is drawn, coloured by look.red or look.dark to match the suit's
  // colour.
  canvas.Text(cell.topLeft() + QPointF(560, 475), canvas.Font("Arial", 14, true),
              platform::ToQColor(red ? look.red : look.dark), QString::fromUtf8(NumSym(number).data(), 1));
}

void DrawBoard(cardfaces::TwipsCanvas& canvas, QPointF origin, const BoardLook& look, const Board& board) {
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      const int v = board.Grid[CellIndex(r, c)];
      if (v < 0) {
        // A mark stores its suit as -(index + 1), so -1 gives SuitLetter(0) and -4 gives
        // SuitLetter(3).
        DrawCell(canvas, origin, look, -1, std::string(1, SuitLetter(-v - 1)), r, c);
      } else if (v == kEmpty) {
        DrawBorder(canvas, CellRect(origin, r, c));
      } else {
        DrawCell(canvas, origin, look, board.CellNumber(r, c), board.CellSuit(r, c), r, c);
      }
    }
  }
}

void DrawSolutionOverlay(cardfaces::TwipsCanvas& canvas, QPointF origin, const BoardLook& look, const Board& board) {
  const QFont font = canvas.Font("Arial", 8);
  for (int r = 1; r <= board.NRows; ++r) {
    for (int c = 1; c <= board.NCols; ++c) {
      const int card = board.Solution[CellIndex(r, c)];
      // Cells whose solution is not a card from 1 to kDeckSize, such as 0, get no label.
      if (card < 1 || card > kDeckSize) continue;
      canvas.Text(origin + QPointF(CellX(c) + 50, CellY(r) + 600), font, platform::ToQColor(look.dark),
                  QString::fromStdString(ShortName(card)));
    }
  }
}

}  // namespace hestovar
