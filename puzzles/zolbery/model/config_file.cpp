#include "zolbery/model/config_file.h"

namespace zolbery {

const platform::settings::File<ZolberyConfig>& CfgFile() {
  using platform::settings::Rule;
  static const auto file =
      platform::settings::File<ZolberyConfig>(3)
          .Text(1, &ZolberyConfig::SchemeName)
          .Text(2, &ZolberyConfig::FontName)
          .Colour(3, &ZolberyConfig::DiscColor)
          .Colour(3, &ZolberyConfig::NumberColor)
          .Whole(3, &ZolberyConfig::NumberFontSize, Rule::Clamp(kMinNumberFontSize, kMaxNumberFontSize))
          .Whole(3, &ZolberyConfig::PileCount,
                 Rule::Accepted([](std::int64_t n) { return ValidPileCount(static_cast<int>(n)); }))
          .Whole(3, &ZolberyConfig::MaxNumber)
          .Whole(3, &ZolberyConfig::GridStyle)
          .NumbersOf32Bits()
          // The board has a level for every number only when MaxNumber matches the pile count.
          .Mend([](ZolberyConfig& c) { c.MaxNumber = MaxNumberFor(c.PileCount); });
  return file;
}

}  // namespace zolbery
