#pragma once

// The one painting routine of the board picture: cells in the three grid styles, the lifted block,
// the bars under the piles, the replay's arrow and the rubber band. It paints in twips on any
// QPainter (the window, an image in a test).

#include <QColor>

#include <optional>

#include "zolbery/model/drag.h"
#include "zolbery/model/layout.h"
#include "zolbery/model/look.h"
#include "zolbery/model/pile_board.h"

class QPainter;

namespace zolbery {

// What the board picture shows: the board and lifted block as last drawn, and what was drawn over
// them since.
struct BoardScene {
  const PileBoard* board = nullptr;
  const BoardLayout* layout = nullptr;
  const LiftMap* lift = nullptr;
  const BoardLook* look = nullptr;
  std::optional<Arrow> arrow;
  std::optional<Arrow> band;
};

// The arrow is drawn 2 pixels wide.
inline constexpr int kArrowLineWidth = 2;
// Each stroke of the arrow head reaches 80 twips along and across the reversed direction.
inline constexpr double kArrowHead = 80.0;

// Fills the picture with the background and paints the scene; the painter is in pixels and is
// scaled to twips here.
void PaintBoardPicture(QPainter& painter, const BoardScene& scene);

// The steps of that painting, on a painter already in twips.
void DrawBoard(QPainter& painter, const BoardScene& scene);
void DrawDisc(QPainter& painter, const BoardScene& scene, int pile, int level);
void DrawArrow(QPainter& painter, const Arrow& arrow, const QColor& colour, int widthPixels);

}  // namespace zolbery
