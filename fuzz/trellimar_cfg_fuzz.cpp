// "trellimar.cfg".

#include "fuzz_support.h"
#include "trellimar/model/config_file.h"

namespace {

// A code counts as offered when IndexOfGlyph finds it and returns a non-negative index.
bool OfferedGlyph(int code) { return trellimar::IndexOfGlyph(code) >= 0; }

// Runs only on a read that succeeded. The style and margin must stay within their named limits,
// and each of the four suit glyphs must be one the program offers.
void CheckRanges(const trellimar::CfgSettings& s) {
  FUZZ_CHECK(s.CardStyle >= 0 && s.CardStyle <= trellimar::kLastCardStyle);
  FUZZ_CHECK(s.PictureMargin >= 0 && s.PictureMargin <= trellimar::kMaxPictureMargin);
  FUZZ_CHECK(OfferedGlyph(s.ClubGlyph));
  FUZZ_CHECK(OfferedGlyph(s.DiamondGlyph));
  FUZZ_CHECK(OfferedGlyph(s.HeartGlyph));
  FUZZ_CHECK(OfferedGlyph(s.SpadeGlyph));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No comparison is passed, so the round trip is judged by the settings type's operator==.
  fuzz::CheckSettingsFile<trellimar::CfgSettings>(trellimar::CfgFile(), fuzz::Bytes(data, size), CheckRanges);
  return 0;
}
