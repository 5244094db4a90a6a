#pragma once

#include "platform/core/color.h"

// Shades of a colour, shared by the colour picker and the options windows. Both take the colour's
// RGB value (a system colour is translated first) and work on each of its red, green and blue
// parts, rounding to the nearest whole number with a half going to the even neighbour. A part
// that would leave 0..255 (percent outside 0..256) is held at the nearer end.
// The parts of a colour are platform::GetRed, GetGreen and GetBlue.

namespace common {

// Each part p becomes p * percent / 256: percent 0 gives black, 256 the colour itself.
platform::Color clrBlackness(platform::Color clr, long percent);

// Each part p becomes (255 - p) * (256 - percent) / 256 + p: percent 0 gives white, 256 the colour
// itself.
platform::Color clrWhiteness(platform::Color clr, long percent);

}  // namespace common
