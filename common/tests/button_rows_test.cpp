#include "common/button_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace common {
namespace {

TEST(ButtonRowsTest, FewestRowsThenTheEvenestSplit) {
  const struct {
    std::vector<int> widths;
    int available;
    std::vector<std::size_t> rows;
  } cases[] = {
      {{}, 100, {}},
      {{30, 30, 30}, 100, {3}},
      {{30, 30, 30}, 89, {1, 2}},
      // Two rows fit either 3+1 or 2+2; 2+2 keeps the wider row narrower.
      {{25, 25, 25, 25}, 80, {2, 2}},
      {{10, 10, 60, 10}, 70, {2, 2}},
      // A button wider than the window still gets a row of its own.
      {{150, 20}, 100, {1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitIntoRows(c.widths, c.available), c.rows) << c.available;
}

}  // namespace
}  // namespace common
