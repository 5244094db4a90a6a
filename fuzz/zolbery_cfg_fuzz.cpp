// "zolbery.cfg".

#include "fuzz_support.h"
#include "zolbery/model/config_file.h"

namespace {

// Runs only on a read that succeeded. Names must be non-empty and colours plain RGB.
void CheckRanges(const zolbery::ZolberyConfig& c) {
  FUZZ_CHECK(!c.SchemeName.empty());
  FUZZ_CHECK(!c.FontName.empty());
  FUZZ_CHECK(fuzz::IsRgb(c.DiscColor));
  FUZZ_CHECK(fuzz::IsRgb(c.NumberColor));
  FUZZ_CHECK(c.NumberFontSize >= zolbery::kMinNumberFontSize && c.NumberFontSize <= zolbery::kMaxNumberFontSize);
  FUZZ_CHECK(zolbery::ValidPileCount(c.PileCount));
  // MaxNumber is not free: it must equal what MaxNumberFor derives from the pile count just
  // checked.
  FUZZ_CHECK(c.MaxNumber == zolbery::MaxNumberFor(c.PileCount));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No comparison is passed, so the round trip is judged by the config type's operator==.
  fuzz::CheckSettingsFile<zolbery::ZolberyConfig>(zolbery::CfgFile(), fuzz::Bytes(data, size), CheckRanges);
  return 0;
}
