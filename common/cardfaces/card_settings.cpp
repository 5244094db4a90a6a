#include "cardfaces/card_settings.h"

#include <algorithm>

#include "platform/core/units.h"

namespace cardfaces {

void ClampShared(CardSettings& s) {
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

int ComputeCornerRadius(int roundedOn, int cardWidth) {
  return static_cast<int>(platform::RoundEven(static_cast<double>(roundedOn) * cardWidth / 10.0));
}

}  // namespace cardfaces
