#pragma once

// A fixed generator and a fixed wall clock for the tests of the number-deck games.

#include <cstdint>
#include <ctime>

#include "platform/core/random.h"

namespace numberdeck::testing {

// A generator that always reads the same clock, so every deal of a seed is the same deal.
inline platform::Random FixedRandom(std::uint64_t seed) {
  return platform::Random(seed, [] { return 43210.5; });
}

// 03-05-2024 14:07:09, for files a test writes itself.
inline std::tm FixedTime() {
  std::tm when{};
  when.tm_year = 124;
  when.tm_mon = 2;
  when.tm_mday = 5;
  when.tm_hour = 14;
  when.tm_min = 7;
  when.tm_sec = 9;
  return when;
}

}  // namespace numberdeck::testing
