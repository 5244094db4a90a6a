/*
 * Checks RoundEven, which sends halves to the even neighbour, holds values a long cannot hold at
 * LONG_MIN or LONG_MAX and gives 0 for NaN. It also checks WholePart, which truncates toward zero
 * into an int the same way, and the twip and point conversions to whole pixels, which round like
 * RoundEven.
 */
#include "platform/core/units.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(RoundEven, HalvesGoToTheEvenNeighbour) {
  const struct { double in; long out; } cases[] = {
      {2.5, 2}, {3.5, 4}, {3877.5, 3878}, {3440.5, 3440}, {-2.5, -2}, {0.49, 0}, {1.51, 2}, {-1.6, -2},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundEven(c.in), c.out) << c.in;
}

TEST(RoundEven, ValuesThatLongCannotHoldStayAtItsEnds) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct { double in; long out; } cases[] = {
      {1e300, LONG_MAX}, {inf, LONG_MAX}, {-1e300, LONG_MIN}, {-inf, LONG_MIN}, {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundEven(c.in), c.out) << c.in;
  EXPECT_EQ(TwipsToPixels(1e300), INT_MAX);
  // -1e12 twips fits a long, yet as pixels it is held at INT_MIN.
  EXPECT_EQ(TwipsToPixels(-1e12), INT_MIN);
  EXPECT_EQ(PointsToPixels(std::nan("")), 0);
}

TEST(WholePart, TypedNumbersOfAnySizeGiveAnInt) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct { double in; int out; } cases[] = {
      {7.9, 7}, {-7.9, -7}, {0.0, 0}, {1e20, INT_MAX}, {-1e20, INT_MIN}, {inf, INT_MAX}, {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WholePart(c.in), c.out) << c.in;
}

TEST(Units, TwipsPixelsAndPoints) {
  EXPECT_EQ(TwipsToPixels(400), 27);   // 26.67
  EXPECT_EQ(TwipsToPixels(375), 25);
  EXPECT_EQ(TwipsToPixels(22.5), 2);   // 1.5 -> 2
  // 37.5 twips is 2.5 pixels, which goes down to the even 2, while 1.5 goes up to it.
  EXPECT_EQ(TwipsToPixels(37.5), 2);   // 2.5 -> 2
  EXPECT_DOUBLE_EQ(PixelsToTwips(27), 405);
  EXPECT_EQ(PointsToPixels(12), 16);
  EXPECT_EQ(PointsToPixels(8.25), 11);
}

}  // namespace
}  // namespace platform
