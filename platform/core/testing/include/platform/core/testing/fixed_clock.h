#pragma once

// A generator and wall-clock times that never move, so a test's deals and the time stamps of the
// files it writes are the same on every run.

#include <cstdint>
#include <ctime>

#include "platform/core/random.h"

namespace platform::testing {

// A generator that always reads the same clock, so every deal of a seed is the same deal.
inline platform::Random FixedRandom(std::uint64_t seed) {
  return platform::Random(seed, [] { return 43210.5; });
}

// The local time of a calendar date (month 1-12) and time of day.
inline std::tm TimeOf(int year, int month, int day, int hour, int minute, int second) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  return when;
}

// 03-05-2024 14:07:09, for files a test writes itself.
inline std::tm FixedTime() { return TimeOf(2024, 3, 5, 14, 7, 9); }

}  // namespace platform::testing
