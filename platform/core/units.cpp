#include "platform/core/units.h"

#include <cmath>

namespace platform {

long RoundEven(double value) {
  // nearbyint follows the current rounding mode, which is round-half-to-even unless changed.
  return static_cast<long>(std::nearbyint(value));
}

int TwipsToPixels(double twips) { return static_cast<int>(RoundEven(twips / kTwipsPerPixel)); }

double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

int PointsToPixels(double points) { return static_cast<int>(RoundEven(points * kScreenDpi / 72.0)); }

}  // namespace platform
