#include "common/button_rows.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/box_control.h"
#include "platform/core/units.h"

namespace common {

std::vector<std::size_t> SplitIntoRows(const std::vector<int>& widths, int available) {
  const std::size_t n = widths.size();
  if (n == 0) return {};
  std::vector<int> prefix(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + widths[i];
  constexpr int kNone = std::numeric_limits<int>::max();
  for (std::size_t rows = 1; rows <= n; ++rows) {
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

int PlaceButtonRows(const std::vector<BoxControl*>& buttons, const ButtonRowLayout& layout) {
  std::vector<int> natural;
  for (const BoxControl* b : buttons) natural.push_back(NaturalButtonWidth(*b, layout.minWidth, layout.padding));
  const std::vector<std::size_t> rows = SplitIntoRows(natural, layout.available);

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
