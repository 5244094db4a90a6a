#include "common/button_rows.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/box_control.h"
#include "platform/core/units.h"

namespace common {

std::vector<std::size_t> SplitIntoRows(const std::vector<int>& widths, int available, std::size_t minRows) {
  const std::size_t n = widths.size();
  if (n == 0) return {};
  std::vector<int> prefix(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + widths[i];
  constexpr int kNone = std::numeric_limits<int>::max();
  for (std::size_t rows = std::clamp<std::size_t>(minRows, 1, n); rows <= n; ++rows) {
    // widest[k][i]: the narrowest widest row when the first i buttons fill k rows; cut: where the
    // last of those rows starts.
    std::vector<std::vector<int>> widest(rows + 1, std::vector<int>(n + 1, kNone));
    std::vector<std::vector<std::size_t>> cut(rows + 1, std::vector<std::size_t>(n + 1, 0));
    widest[0][0] = 0;
    for (std::size_t k = 1; k <= rows; ++k) {
      for (std::size_t i = k; i <= n; ++i) {
        for (std::size_t j = k - 1; j < i; ++j) {
          if (widest[k - 1][j] == kNone) continue;
          const int candidate = std::max(widest[k - 1][j], prefix[i] - prefix[j]);
          if (candidate < widest[k][i]) {
            widest[k][i] = candidate;
            cut[k][i] = j;
          }
        }
      }
    }
    if (widest[rows][n] > available && rows < n) continue;
    std::vector<std::size_t> counts(rows);
    std::size_t end = n;
    for (std::size_t k = rows; k >= 1; --k) {
      counts[k - 1] = end - cut[k][end];
      end = cut[k][end];
    }
    return counts;
  }
  return std::vector<std::size_t>(n, 1);
}

int NaturalButtonWidth(const BoxControl& button, int minWidth, int padding) {
  QFont font = button.Font();
  font.setPixelSize(std::max(1, platform::PointsToPixels(button.FontSize())));
  return std::max(minWidth,
                  static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(button.Caption()))) + padding);
}

namespace {

// The advance of each printable ASCII character (space to tilde) in Arial, in thousandths of the
// font's pixel size; the fonts that stand in for Arial share these widths.
constexpr std::array<int, 95> kArialAdvance = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,   // 0-9 :;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P-Z [\]^_
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // `a-o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};       // p-z {|}~
// Wider than any character of the table, for those outside it.
constexpr int kWidestAdvance = 1100;

// A caption's width in its font's pixel size, from the table: kerning only narrows a caption, and
// the pixel more covers the rounding of each glyph's advance.
int EstimatedButtonWidth(const BoxControl& button, int minWidth, int padding) {
  const int pixelSize = std::max(1, platform::PointsToPixels(button.FontSize()));
  long thousandths = 0;
  for (const QChar c : button.Caption()) {
    const int code = c.unicode();
    thousandths += code >= 32 && code < 127 ? kArialAdvance[static_cast<std::size_t>(code - 32)] : kWidestAdvance;
  }
  const double caption = static_cast<double>(thousandths) * pixelSize / 1000.0;
  return std::max(minWidth, static_cast<int>(std::ceil(caption)) + 1 + padding);
}

}  // namespace

int EstimatedRowCount(const std::vector<BoxControl*>& buttons, const ButtonRowLayout& layout) {
  std::vector<int> widths;
  for (const BoxControl* b : buttons) widths.push_back(EstimatedButtonWidth(*b, layout.minWidth, layout.padding));
  return static_cast<int>(SplitIntoRows(widths, layout.available).size());
}

int PlaceButtonRows(const std::vector<BoxControl*>& buttons, const ButtonRowLayout& layout) {
  std::vector<int> natural;
  for (const BoxControl* b : buttons) natural.push_back(NaturalButtonWidth(*b, layout.minWidth, layout.padding));
  // The rows the window was given before its fonts were measured stay, so its height holds.
  const auto guessed = static_cast<std::size_t>(EstimatedRowCount(buttons, layout));
  const std::vector<std::size_t> rows = SplitIntoRows(natural, layout.available, guessed);

  // Stretch each row to the full width, sharing what is left over among its buttons.
  int top = layout.top;
  std::size_t first = 0;
  for (const std::size_t count : rows) {
    int used = 0;
    for (std::size_t i = first; i < first + count; ++i) used += natural[i];
    const int spare = std::max(0, layout.available - used);
    const int n = static_cast<int>(count);
    int left = layout.left;
    for (std::size_t i = first; i < first + count; ++i) {
      const int k = static_cast<int>(i - first);
      const int w = natural[i] + spare / n + (k < spare % n ? 1 : 0);
      buttons[i]->setGeometry(left, top, w, layout.height);
      left += w;
    }
    first += count;
    top += layout.height + layout.rowGap;
  }
  return static_cast<int>(rows.size());
}

}  // namespace common
