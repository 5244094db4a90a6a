/*
 * Checks the random source built from a seed and a clock function: Rnd draws stay in [0, 1) and
 * Below(n) in [0, n), and two sources with the same seed and clock stay in step through repeated
 * Randomize calls. Randomize with an unchanged clock still moves the sequence on, and a different
 * clock value gives different draws.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Random, DrawsLieInTheHalfOpenUnitInterval) {
  Random r(42, [] { return 1.0; });
  for (int i = 0; i < 10000; ++i) {
    const double d = r.Rnd();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  for (int i = 0; i < 1000; ++i) {
    const int k = r.Below(998);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 998);
  }
}

TEST(Random, SameSeedAndClockGiveTheSameSequence) {
  Random a(7, [] { return 100.0; });
  Random b(7, [] { return 100.0; });
  for (int i = 0; i < 20; ++i) {
    a.Randomize();
    b.Randomize();
    ASSERT_EQ(a.Rnd(), b.Rnd());
  }
}

TEST(Random, ReseedingWithAnUnchangedClockNeverRepeatsTheSequence) {
  Random r(7, [] { return 36000.25; });
  std::set<double> seen;
  for (int i = 0; i < 1000; ++i) {
    r.Randomize();
    seen.insert(r.Rnd());
  }
  // 1000 distinct first draws means no reseed gave back an earlier one.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Random, TheClockValueChangesTheDraws) {
  double now = 10.0;
  Random a(7, [&] { return now; });
  Random b(7, [] { return 11.0; });
  a.Randomize();
  b.Randomize();
  EXPECT_NE(a.Rnd(), b.Rnd());
}

}  // namespace
}  // namespace platform
