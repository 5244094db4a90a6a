#include "hestovar/ui/program_icon.h"

#include <QPainter>

#include "hestovar/model/editing.h"
#include "hestovar/ui/board_painter.h"

namespace hestovar {

namespace {

constexpr int kIconSize = 32;

struct IconCell {
  int r;
  int c;
  int number;
  const char* suit;
};

// A corner of a solved grid: cards of all four suits.
constexpr IconCell kCells[] = {{1, 1, 1, "S"}, {1, 2, 12, "H"}, {2, 1, 7, "D"}, {2, 2, 13, "C"}};

}  // namespace

QPixmap ProgramIcon() {
  QPixmap icon(kIconSize, kIconSize);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // Two cells of the board across the icon, drawn as the board draws them.
  const double twipsPerPixel = 2.0 * kCellSize / (kIconSize - 1);
  cardfaces::TwipsCanvas canvas(painter, QSizeF(twipsPerPixel, twipsPerPixel));
  const QPointF origin(twipsPerPixel / 2 - kBoardLeft, twipsPerPixel / 2 - kBoardTop);
  const BoardLook look{.face = platform::RGB(255, 255, 255)};
  for (const IconCell& cell : kCells) DrawCell(canvas, origin, look, cell.number, cell.suit, cell.r, cell.c);
  return icon;
}

}  // namespace hestovar
