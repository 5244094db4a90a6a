/*
 * Darkens or lightens a colour: TranslateColor resolves it, then each part is shaded, rounded half
 * to even and clamped to 0..255.
 */
#include "common/colour_math.h"

#include <algorithm>

#include "platform/core/units.h"

namespace common {

namespace {

int Part(double value) { return static_cast<int>(std::clamp(platform::RoundEven(value), 0L, 255L)); }

template <typename Shade>
platform::Color ShadeParts(platform::Color clr, Shade shade) {
  const platform::Color rgb = platform::TranslateColor(clr);
  return platform::RGB(Part(shade(platform::GetRed(rgb))), Part(shade(platform::GetGreen(rgb))),
                       Part(shade(platform::GetBlue(rgb))));
}

}  // namespace

platform::Color clrBlackness(platform::Color clr, long percent) {
  return ShadeParts(clr, [percent](int p) { return p * static_cast<double>(percent) / 256.0; });
}

platform::Color clrWhiteness(platform::Color clr, long percent) {
  return ShadeParts(clr, [percent](int p) {
    // Percent 256 keeps each part and 0 turns it to 255; at 128, part 100 becomes 177.5, rounded
    // to 178.
    return (255 - p) * (256.0 - static_cast<double>(percent)) / 256.0 + p;
  });
}

}  // namespace common
