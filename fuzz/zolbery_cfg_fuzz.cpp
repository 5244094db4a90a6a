// "zolbery.cfg".

#include "fuzz_support.h"
#include "zolbery/model/config_file.h"

namespace {

void CheckRanges(const zolbery::ZolberyConfig& c) {
  FUZZ_CHECK(!c.SchemeName.empty());
  FUZZ_CHECK(!c.FontName.empty());
  FUZZ_CHECK(fuzz::IsRgb(c.DiscColor));
  FUZZ_CHECK(fuzz::IsRgb(c.NumberColor));
  FUZZ_CHECK(c.NumberFontSize >= zolbery::kMinNumberFontSize && c.NumberFontSize <= zolbery::kMaxNumberFontSize);
  FUZZ_CHECK(zolbery::ValidPileCount(c.PileCount));
  FUZZ_CHECK(c.MaxNumber == zolbery::MaxNumberFor(c.PileCount));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch(zolbery::kCfgFileName, fuzz::Bytes(data, size));
  const auto& file = zolbery::CfgFile();
  const auto read = file.Read(path);
  if (!read.ok) {
    FUZZ_CHECK(read.settings == zolbery::ZolberyConfig{});
    FUZZ_CHECK(!read.problem.empty());
    return 0;
  }
  CheckRanges(read.settings);

  FUZZ_CHECK(file.Save(path, read.settings).ok);
  const auto again = file.Read(path);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.settings == read.settings);
  return 0;
}
