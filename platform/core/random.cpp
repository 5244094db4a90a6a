/*
 * Runs a xoshiro generator over four 64-bit words, which Seed fills from SplitMix. Randomize mixes
 * in the clock: it draws two SplitMix words from the bit pattern of the clock value, XORs them
 * into the first two state words and steps once. Rnd turns the top 53 bits of each step into a
 * fraction, and Below scales that fraction.
 */
#include "platform/core/random.h"

#include <chrono>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed, Clock clock) : clock_(std::move(clock)) {
  // An empty clock falls back to the real time of day, so Randomize can always call clock_.
  if (!clock_) clock_ = &Random::TimeOfDay;
  Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : state_) s = SplitMix(x);
}

void Random::SetClock(Clock clock) { clock_ = clock ? std::move(clock) : Clock(&Random::TimeOfDay); }

void Random::Randomize() {
  const double t = clock_();
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof t);
  std::memcpy(&bits, &t, sizeof bits);
  // xoshiro must never reach the all-zero state; mixing through SplitMix and then stepping keeps the
  // running state in play, so an unchanged clock value still moves the sequence on.
  std::uint64_t x = bits;
  state_[0] ^= SplitMix(x);
  state_[1] ^= SplitMix(x);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[3] = 1;
  Next();
}

std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

// The top 53 bits times 2^-53 give a multiple of 2^-53, from 0 up to just below 1.
double Random::Rnd() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int Random::Below(int n) {
  // A non-positive n gives 0 rather than a negative or empty range.
  if (n <= 0) return 0;
  return static_cast<int>(std::floor(Rnd() * n));
}

double Random::TimeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto since_midnight = now - floor<days>(now);
  return duration<double>(since_midnight).count();
}

}  // namespace platform
