#include "sabrevin/faces/card_settings.h"

namespace sabrevin::faces {

SabrevinCardSettings Clamped(const SabrevinCardSettings& settings) {
  using S = SabrevinCardSettings;
  S s = settings;
  cardfaces::ClampShared(s);
  // The start-up style 3 and anything beyond the list draw like the fixed background.
  s.CardStyle = cardfaces::ValueInList(s.CardStyle, S::kClearBackground, S::kColouredBackground, S::kFixedBackground);
  s.BarStyle = cardfaces::ValueInList(s.BarStyle, S::kNone, S::kCentralBar, S::kRectangle);
  s.NumberColor = platform::TranslateColor(s.NumberColor);
  s.TableColor = platform::TranslateColor(s.TableColor);
  for (platform::Color& c : s.SuitColor) c = platform::TranslateColor(c);
  return s;
}

}  // namespace sabrevin::faces
