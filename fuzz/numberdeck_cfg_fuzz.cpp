// The configuration file of the number-deck programs ("quandrel.cfg").

#include "fuzz_support.h"
#include "numberdeck/config_file.h"
#include "platform/core/print_zone.h"

namespace {

void CheckRanges(const numberdeck::CfgSettings& s) {
  FUZZ_CHECK(fuzz::IsRgb(s.CardTextColor));
  FUZZ_CHECK(s.SoundOn == 0 || s.SoundOn == 1);
  FUZZ_CHECK(s.ScaleFactor >= numberdeck::kMinScaleFactor && s.ScaleFactor <= numberdeck::kMaxScaleFactor);
  for (const platform::Color colour : s.SuitColor) FUZZ_CHECK(fuzz::IsRgb(colour));
  FUZZ_CHECK(!s.SchemeName.empty());
  FUZZ_CHECK(!s.FontName.empty());
}

// The file keeps a scale factor to seven significant digits: what reads back is what was written.
bool SameAsWritten(const numberdeck::CfgSettings& again, const numberdeck::CfgSettings& read) {
  numberdeck::CfgSettings expected = read;
  expected.ScaleFactor = again.ScaleFactor;
  return platform::SingleText(again.ScaleFactor) == platform::SingleText(read.ScaleFactor) && again == expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckSettingsFile<numberdeck::CfgSettings>(numberdeck::CfgFile(), fuzz::Bytes(data, size),
                                                   CheckRanges, SameAsWritten);
  return 0;
}
