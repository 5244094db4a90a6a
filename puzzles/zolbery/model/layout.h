#pragma once

// Where the cells of the board stand in the board picture, in twips.

#include <array>

#include "zolbery/model/pile_board.h"

namespace zolbery {

struct TwipsPoint {
  int x = 0;
  int y = 0;

  bool operator==(const TwipsPoint&) const = default;
};

// A line with an arrow head at its end, in twips.
struct Arrow {
  TwipsPoint from;
  TwipsPoint to;

  bool operator==(const Arrow&) const = default;
};

class BoardLayout {
 public:
  // The size of one cell, taken from the window's template cell.
  static constexpr int kDiscWidth = 705;
  static constexpr int kDiscHeight = 320;
  static constexpr int kPictureWidth = 6000;
  // The main window is this much taller than the board picture.
  static constexpr int kFormExtraHeight = 1100;
  // The lifted block stands 4 insets higher.
  static constexpr int kDiscInset = 16;
  static constexpr int kLiftHeight = 4 * kDiscInset;

  // The height of the board picture for a number of piles (3 to 6).
  static int PictureHeightFor(int piles);

  // Places the cells of every pile and level of the board's current pile count.
  void LayoutPiles(const PileBoard& board);

  int PictureHeight() const { return pictureHeight_; }
  int FormHeight() const { return pictureHeight_ + kFormExtraHeight; }
  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }
  // The top left of the cell of (pile, level); 0 outside the layout.
  int DiscLeft(int pile, int level) const;
  int DiscTop(int pile, int level) const;
  // The hit cell under a point, or 0 when the point lies over no cell (between piles, below the
  // piles or above them).
  int CellAt(TwipsPoint point) const;

  // The arrow of a solution step that moves count numbers from pile `from` onto pile `to`: from
  // the middle of the lowest cell of the block to the middle of the first free cell above the
  // target (its bottom cell when it is empty).
  Arrow StepArrow(const PileBoard& board, int from, int to, int count) const;

 private:
  int piles_ = 0;
  int maxNumber_ = 0;
  int pictureHeight_ = 0;
  int baseX_ = 0;
  int baseY_ = 0;
  std::array<std::array<int, kLevelSlots>, kPileSlots> discLeft_{};
  std::array<std::array<int, kLevelSlots>, kPileSlots> discTop_{};
};

}  // namespace zolbery
