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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("quandrel.cfg", fuzz::Bytes(data, size));
  const auto& file = numberdeck::CfgFile();
  const auto read = file.Read(path);
  if (!read.ok) {
    FUZZ_CHECK(read.settings == numberdeck::CfgSettings{});
    FUZZ_CHECK(!read.problem.empty());
    return 0;
  }
  CheckRanges(read.settings);

  FUZZ_CHECK(file.Save(path, read.settings, fuzz::FixedTime).ok);
  const auto again = file.Read(path);
  FUZZ_CHECK(again.ok);
  // The file keeps a scale factor to seven digits, as it always has: what reads back is what was
  // written.
  FUZZ_CHECK(platform::SingleText(again.settings.ScaleFactor) == platform::SingleText(read.settings.ScaleFactor));
  numberdeck::CfgSettings expected = read.settings;
  expected.ScaleFactor = again.settings.ScaleFactor;
  FUZZ_CHECK(again.settings == expected);
  return 0;
}
