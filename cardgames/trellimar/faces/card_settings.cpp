/*
 * Produces a drawable copy of the card settings: the shared ones through cardfaces::ClampShared,
 * then the style and each suit's glyph code checked against a range with a fallback.
 */
#include "trellimar/faces/card_settings.h"

namespace trellimar::faces {

TrellimarCardSettings Clamped(const TrellimarCardSettings& settings) {
  using T = TrellimarCardSettings;
  T s = settings;
  cardfaces::ClampShared(s);
  s.CardStyle = cardfaces::ValueInList(s.CardStyle, T::kStandard, T::kCornersOnly, T::kNumbersOnly);
  // A default-built settings object supplies each glyph's fallback, so a HeartGlyph of 300 becomes
  // 169.
  const T defaults;
  s.SpadeGlyph = cardfaces::ValueInList(s.SpadeGlyph, 0, 255, defaults.SpadeGlyph);
  s.HeartGlyph = cardfaces::ValueInList(s.HeartGlyph, 0, 255, defaults.HeartGlyph);
  s.DiamondGlyph = cardfaces::ValueInList(s.DiamondGlyph, 0, 255, defaults.DiamondGlyph);
  s.ClubGlyph = cardfaces::ValueInList(s.ClubGlyph, 0, 255, defaults.ClubGlyph);
  return s;
}

}  // namespace trellimar::faces
