#include "platform/core/units.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

long RoundEven(double value) {
  // nearbyint follows the current rounding mode, which is round-half-to-even unless changed.
  const double rounded = std::nearbyint(value);
  // Converting a value that long cannot hold is undefined, so it is held at the nearer end; a
  // value that is no number at all counts as 0.
  if (std::isnan(rounded)) return 0;
  if (rounded >= static_cast<double>(LONG_MAX)) return LONG_MAX;
  if (rounded <= static_cast<double>(LONG_MIN)) return LONG_MIN;
  return static_cast<long>(rounded);
}

int WholePart(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

namespace {

int RoundToInt(double value) { return static_cast<int>(std::clamp<long>(RoundEven(value), INT_MIN, INT_MAX)); }

}  // namespace

int TwipsToPixels(double twips) { return RoundToInt(twips / kTwipsPerPixel); }

double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

int PointsToPixels(double points) { return RoundToInt(points * kScreenDpi / 72.0); }

}  // namespace platform
