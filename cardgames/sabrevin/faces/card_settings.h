#pragma once

#include <array>

#include "cardfaces/card_settings.h"
#include "platform/core/color.h"

// The card settings of the number deck's faces: the shared ones and the bar, number and suit colours.

namespace sabrevin::faces {

struct SabrevinCardSettings : cardfaces::CardSettings {
  enum Style : int { kClearBackground = 0, kFixedBackground = 1, kColouredBackground = 2, kStartUpStyle = 3 };
  enum Bar : int { kNone = 0, kRectangle = 1, kRounded = 2, kCircle = 3, kCentralBar = 4 };

  int BarStyle = kRectangle;
  platform::Color NumberColor = 0;
  // Suit s (1 to 5) at index s - 1.
  std::array<platform::Color, 5> SuitColor = {platform::QBColor(0), platform::QBColor(1), platform::QBColor(2),
                                              platform::QBColor(3), platform::QBColor(4)};
  // The table's background, which a clear face shows (colour scheme entry 2).
  platform::Color TableColor = platform::RGB(0, 128, 0);

  bool operator==(const SabrevinCardSettings&) const = default;
};

// A copy that holds only drawable values: the shared settings as cardfaces::ClampShared holds them,
// a style or bar off its list takes the start-up one (style 3 is drawn as style 1), and the colours
// translated.
SabrevinCardSettings Clamped(const SabrevinCardSettings& settings);

}  // namespace sabrevin::faces
