#include "cardfaces/card_settings.h"

#include <algorithm>

#include "platform/core/units.h"

namespace cardfaces {

namespace {

int InList(int value, int first, int last, int fallback) { return value < first || value > last ? fallback : value; }

void ClampCommon(CardSettings& s) {
  s.CardWidth = std::max(1, s.CardWidth);
  s.CardHeight = std::max(1, s.CardHeight);
  s.PictureOn = s.PictureOn == 1 ? 1 : 0;
  s.PictureMargin = std::clamp(s.PictureMargin, 0, kMaxPictureMargin);
  s.RoundedOn = s.RoundedOn > 0 ? 1 : 0;
  // A radius read from a file or left from a start with the switch off would disagree with the
  // switch; the frame follows the switch.
  s.CornerRadius = ComputeCornerRadius(s.RoundedOn, s.CardWidth);
  s.CardBackColor = platform::TranslateColor(s.CardBackColor);
}

}  // namespace

int ComputeCornerRadius(int roundedOn, int cardWidth) {
  return static_cast<int>(platform::RoundEven(static_cast<double>(roundedOn) * cardWidth / 10.0));
}

SabrevinCardSettings Clamped(const SabrevinCardSettings& settings) {
  SabrevinCardSettings s = settings;
  ClampCommon(s);
  // The start-up style 3 and anything beyond the list draw like the fixed background.
  s.CardStyle = InList(s.CardStyle, SabrevinCardSettings::kClearBackground,
                       SabrevinCardSettings::kColouredBackground, SabrevinCardSettings::kFixedBackground);
  s.BarStyle = InList(s.BarStyle, SabrevinCardSettings::kNone, SabrevinCardSettings::kCentralBar,
                      SabrevinCardSettings::kRectangle);
  s.NumberColor = platform::TranslateColor(s.NumberColor);
  s.TableColor = platform::TranslateColor(s.TableColor);
  for (platform::Color& c : s.SuitColor) c = platform::TranslateColor(c);
  return s;
}

TrellimarCardSettings Clamped(const TrellimarCardSettings& settings) {
  TrellimarCardSettings s = settings;
  ClampCommon(s);
  s.CardStyle = InList(s.CardStyle, TrellimarCardSettings::kStandard, TrellimarCardSettings::kCornersOnly,
                       TrellimarCardSettings::kNumbersOnly);
  const TrellimarCardSettings defaults;
  s.SpadeGlyph = InList(s.SpadeGlyph, 0, 255, defaults.SpadeGlyph);
  s.HeartGlyph = InList(s.HeartGlyph, 0, 255, defaults.HeartGlyph);
  s.DiamondGlyph = InList(s.DiamondGlyph, 0, 255, defaults.DiamondGlyph);
  s.ClubGlyph = InList(s.ClubGlyph, 0, 255, defaults.ClubGlyph);
  return s;
}

}  // namespace cardfaces
