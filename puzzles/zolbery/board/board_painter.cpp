/*
 * Paints the board picture from a BoardScene. PaintBoardPicture fills the background in pixels,
 * then scales the painter to twips and draws the cells through DrawBoard, then the replay arrow
 * and the dashed rubber band on top of them. DrawBoard paints each occupied cell with DrawDisc,
 * then a bar under every pile. DrawDisc picks the cell's colours and raises it when the scene's
 * lift map marks it. Every stroke uses a cosmetic pen, so line widths stay in pixels while
 * coordinates are in twips. The scene's board, layout, lift and look pointers are dereferenced
 * directly, so each must be set before painting.
 */
#include "zolbery/board/board_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <string>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace zolbery {

namespace {

// A cosmetic pen keeps its width in device pixels. Without it, the 1/kTwipsPerPixel scale would
// shrink a 1- or 2-pixel line to a fraction of a pixel.
QPen CosmeticPen(const QColor& colour, int widthPixels, Qt::PenStyle style = Qt::SolidLine) {
  QPen pen(colour, widthPixels, style);
  pen.setCosmetic(true);
  return pen;
}

// One straight side of a cell's bevel, in the given colour and pixel width.
void Edge(QPainter& painter, double x1, double y1, double x2, double y2, const QColor& colour, int width) {
  painter.setPen(CosmeticPen(colour, width));
  painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

}  // namespace

void PaintBoardPicture(QPainter& painter, const BoardScene& scene) {
  // The save/restore pair keeps the twips scale, pen, brush and font from leaking into later
  // painting with the same painter.
  painter.save();
  // The fill runs before the scale, on the painter's own window in pixels. Everything after it is
  // given in twips and divided by kTwipsPerPixel on the way to the device.
  painter.fillRect(painter.window(), platform::ToQColor(scene.look->BackColor));
  painter.scale(1.0 / platform::kTwipsPerPixel, 1.0 / platform::kTwipsPerPixel);
  DrawBoard(painter, scene);
  // The arrow and band come after the board, so they lie over the cells.
  if (scene.arrow) DrawArrow(painter, *scene.arrow, platform::ToQColor(scene.look->NumberColor), kArrowLineWidth);
  if (scene.band) {
    painter.setPen(CosmeticPen(platform::ToQColor(scene.look->DarkColor), 1, Qt::DashLine));
    painter.drawLine(QPointF(scene.band->from.x, scene.band->from.y), QPointF(scene.band->to.x, scene.band->to.y));
  }
  painter.restore();
}

void DrawBoard(QPainter& painter, const BoardScene& scene) {
  const PileBoard& board = *scene.board;
  const BoardLayout& layout = *scene.layout;
  // For each pile, levels 1 to MaxNumber are visited. A cell value of 0 or less is empty and is
  // skipped.
  for (int p = 1; p <= board.PileCount(); ++p) {
    for (int l = 1; l <= board.MaxNumber(); ++l) {
      if (board.Board(p, l) > 0) DrawDisc(painter, scene, p, l);
    }
  }
  const QColor bar = platform::ToQColor(scene.look->BarColor);
  // Each bar's top sits a third of a cell height below BaseY. It is rounded with RoundEven, and
  // the bar is a third of a cell tall and as wide as the pile's level-1 cell. The bars are painted
  // after the cells, so they cover any cell they overlap.
  const double y = static_cast<double>(platform::RoundEven(layout.BaseY() + BoardLayout::kDiscHeight / 3.0));
  for (int p = 1; p <= board.PileCount(); ++p) {
    painter.fillRect(QRectF(layout.DiscLeft(p, 1), y, BoardLayout::kDiscWidth, BoardLayout::kDiscHeight / 3.0), bar);
  }
}

void DrawDisc(QPainter& painter, const BoardScene& scene, int pile, int level) {
  const int number = scene.board->Board(pile, level);
  // DrawDisc is also callable on its own, so it checks again for an empty cell.
  if (number <= 0) return;
  const BoardLook& look = *scene.look;
  const int width = look.DiscLineWidth;
  // The inset scales with the line width. With a line width of 2, the inset is 2 × kDiscInset
  // twips, and a lifted cell rises 8 × kDiscInset twips.
  const int inset = BoardLayout::kDiscInset * look.DiscLineWidth;
  const double w = BoardLayout::kDiscWidth;
  const double h = BoardLayout::kDiscHeight;
  double x = scene.layout->DiscLeft(pile, level);
  double y = scene.layout->DiscTop(pile, level);
  QColor fill = platform::ToQColor(look.DiscColor);
  QColor text = platform::ToQColor(look.NumberColor);
  const QColor bright = platform::ToQColor(look.BrightColor);
  const QColor dark = platform::ToQColor(look.DarkColor);
  bool italic = false;
  // A lifted cell is drawn higher, with a dark fill, bright italic digits, and the same outline.
  if ((*scene.lift)[pile][level]) {
    y -= 4 * inset;
    fill = dark;
    text = bright;
    italic = true;
  }
  // The bevel's far corner lies one inset short of the cell's right and bottom edges. Only the
  // raised and sunk styles use it.
  const double x2 = x + w - inset;
  const double y2 = y + h - inset;
  // Flat gives a full-size fill and a dark outline. Raised puts bright on the top and left and
  // dark on the bottom and right; sunk swaps them. Any other GridStyle value draws no cell body,
  // only the number.
  switch (look.GridStyle) {
    case kFlat:
      painter.fillRect(QRectF(x, y, w, h), fill);
      painter.setPen(CosmeticPen(dark, width));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRectF(x, y, w, h));
      break;
    case kRaised:
    case kSunk: {
      painter.fillRect(QRectF(x, y, x2 - x, y2 - y), fill);
      const QColor& topLeft = look.GridStyle == kRaised ? bright : dark;
      const QColor& bottomRight = look.GridStyle == kRaised ? dark : bright;
      Edge(painter, x, y, x2, y, topLeft, width);
      Edge(painter, x, y, x, y2, topLeft, width);
      Edge(painter, x2, y, x2, y2, bottomRight, width);
      Edge(painter, x, y2, x2, y2, bottomRight, width);
      break;
    }
    default:
      break;
  }
  QFont font(QString::fromStdString(look.FontName));
  // The painter is in twips, so is the font's pixel size.
  font.setPixelSize(platform::PointsToPixels(look.NumberFontSize) * platform::kTwipsPerPixel);
  font.setBold(true);
  font.setItalic(italic);
  painter.setFont(font);
  painter.setPen(text);
  const QString digits = QString::number(number);
  // The text is measured against the painter's device. Width and height are rounded with
  // RoundEven, so the centring works on whole twips.
  const QFontMetricsF metrics(font, painter.device());
  const double tw = static_cast<double>(platform::RoundEven(metrics.horizontalAdvance(digits)));
  const double th = static_cast<double>(platform::RoundEven(metrics.height()));
  // The text box is centred in the cell, and the baseline is its top plus the ascent. For example,
  // in a 600-wide cell with digits 200 wide, the text starts at x + 200.
  painter.drawText(QPointF(x + (w - tw) / 2, y + (h - th) / 2 + metrics.ascent()), digits);
}

void DrawArrow(QPainter& painter, const Arrow& arrow, const QColor& colour, int widthPixels) {
  const double x1 = arrow.from.x;
  const double y1 = arrow.from.y;
  const double x2 = arrow.to.x;
  const double y2 = arrow.to.y;
  painter.setPen(CosmeticPen(colour, widthPixels));
  painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  const double len = std::hypot(x2 - x1, y2 - y1);
  // A zero-length arrow stops after its point-sized shaft, before dividing by len.
  if (len == 0) return;
  const double ux = (x2 - x1) / len;
  const double uy = (y2 - y1) / len;
  // Each head stroke starts at the tip and steps kArrowHead back along the unit direction (ux, uy)
  // and kArrowHead to one side. For an arrow pointing right, (1, 0), the strokes end at offsets
  // (−80, 80) and (−80, −80): two 45° barbs about 113 twips long.
  painter.drawLine(QPointF(x2, y2), QPointF(x2 + kArrowHead * (-ux - uy), y2 + kArrowHead * (ux - uy)));
  painter.drawLine(QPointF(x2, y2), QPointF(x2 + kArrowHead * (uy - ux), y2 + kArrowHead * (-ux - uy)));
}

}  // namespace zolbery
