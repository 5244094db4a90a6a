// "hestovar.cfg".

#include "fuzz_support.h"
#include "hestovar/model/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch(hestovar::kCfgFileName, fuzz::Bytes(data, size));
  const auto& file = hestovar::CfgFile();
  const auto read = file.Read(path);
  if (!read.ok) {
    FUZZ_CHECK(read.settings == hestovar::HestovarConfig{});
    return 0;
  }
  const hestovar::HestovarConfig& c = read.settings;
  FUZZ_CHECK(!c.SchemeName.empty());
  FUZZ_CHECK(c.SchemeName.find(',') == std::string::npos);
  FUZZ_CHECK(c.PuzzleNumber >= 0);

  FUZZ_CHECK(file.Save(path, c, fuzz::FixedTime).ok);
  const auto again = file.Read(path);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.settings == c);
  return 0;
}
