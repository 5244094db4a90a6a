#pragma once

// Rows of flat buttons across a window: each button as wide as its caption needs, as few rows as
// fit, each row stretched to the full width.

#include <cstddef>
#include <vector>

namespace common {

class BoxControl;

// The widths in order, split into the fewest rows (at least minRows) that fit available and, among
// those splits, the one whose widest row is narrowest, so that the rows come out even. Gives the
// number of items of each row.
std::vector<std::size_t> SplitIntoRows(const std::vector<int>& widths, int available, std::size_t minRows = 1);

// Where the rows go, in pixels.
struct ButtonRowLayout {
  int left = 0;
  int top = 0;
  // The width the rows fill.
  int available = 1;
  int height = 0;
  int rowGap = 0;
  // A button is at least this wide, and its caption gets padding beside it.
  int minWidth = 0;
  int padding = 0;
};

// A button's width for its caption in its font (at least minWidth).
int NaturalButtonWidth(const BoxControl& button, int minWidth, int padding);

// The number of rows the buttons take, from their captions' widths in Arial worked out without
// asking a font: a window can know its rows, and so its height, before the font system has started.
// In Arial and the fonts that stand in for it a caption never needs more than that width, so the
// count is at least the rows the measured captions need.
int EstimatedRowCount(const std::vector<BoxControl*>& buttons, const ButtonRowLayout& layout);

// Lays the buttons out in rows, in as many as EstimatedRowCount gives or more where the measured
// captions need them; gives the number of rows.
int PlaceButtonRows(const std::vector<BoxControl*>& buttons, const ButtonRowLayout& layout);

}  // namespace common
