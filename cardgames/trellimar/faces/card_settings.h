#pragma once

#include "cardfaces/card_settings.h"

// The card settings of the playing cards' faces: the shared ones and the glyph of each suit.

namespace trellimar::faces {

struct TrellimarCardSettings : cardfaces::CardSettings {
  enum Style : int { kStandard = 0, kCustomSmall = 1, kCustomLarge = 2, kNumbersOnly = 3, kCornersOnly = 4 };

  int SpadeGlyph = 170;
  int HeartGlyph = 169;
  int DiamondGlyph = 168;
  int ClubGlyph = 167;

  bool operator==(const TrellimarCardSettings&) const = default;
};

// A copy that holds only drawable values: the shared settings as cardfaces::ClampShared holds them,
// a style off its list takes the start-up one, and glyph codes held to 0-255.
TrellimarCardSettings Clamped(const TrellimarCardSettings& settings);

}  // namespace trellimar::faces
