#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The generator of a program. Draws are uniform in [0, 1). Reseeding mixes the clock's value into
// the running state instead of restarting from it, so two reseeds within one clock tick still give
// different draws and the sequence never repeats itself. Tests seed it and fix the clock.
class Random {
 public:
  // Seconds since midnight, as the time of day that reseeding reads.
  using Clock = std::function<double()>;

  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ULL, Clock clock = {});

  void Seed(std::uint64_t seed);
  void SetClock(Clock clock);

  // Mixes the current clock value into the state.
  void Randomize();
  // Uniform in [0, 1).
  double Rnd();
  // floor(Rnd() * n) for n > 0: a whole number from 0 to n - 1.
  int Below(int n);

  static double TimeOfDay();

 private:
  std::uint64_t Next();

  std::uint64_t state_[4];
  Clock clock_;
};

}  // namespace platform
