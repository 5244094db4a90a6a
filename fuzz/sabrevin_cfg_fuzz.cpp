// "sabrevin.cfg".

#include "fuzz_support.h"
#include "sabrevin/model/sabrevin_config.h"

namespace {

// A field stored as 0 for off and 1 for on.
bool Switch(int value) { return value == 0 || value == 1; }

// Runs only on a read that succeeded. Colours must be plain RGB. Switches must be 0 or 1. Styles,
// radius, margin and animation steps must stay within their bounds.
void CheckRanges(const sabrevin::SabrevinCfg& c) {
  FUZZ_CHECK(fuzz::IsRgb(c.CardBackColor));
  FUZZ_CHECK(fuzz::IsRgb(c.NumberColor));
  FUZZ_CHECK(Switch(c.PictureOn));
  FUZZ_CHECK(c.CardStyle >= 0 && c.CardStyle <= 3);
  FUZZ_CHECK(Switch(c.RoundedOn));
  FUZZ_CHECK(c.CornerRadius >= 0 && c.CornerRadius <= 99999);
  FUZZ_CHECK(c.PictureMargin >= 0 && c.PictureMargin <= 99);
  FUZZ_CHECK(c.AnimSteps >= 0 && c.AnimSteps <= sabrevin::kMaxAnimSteps);
  FUZZ_CHECK(c.BarStyle >= 0 && c.BarStyle <= 4);
  for (const platform::Color colour : c.SuitColor) FUZZ_CHECK(fuzz::IsRgb(colour));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No comparison is passed, so the round trip is judged by the config type's operator==.
  fuzz::CheckSettingsFile<sabrevin::SabrevinCfg>(sabrevin::CfgFile(), fuzz::Bytes(data, size), CheckRanges);
  return 0;
}
