// "hestovar.cfg".

#include "fuzz_support.h"
#include "hestovar/model/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch(hestovar::kCfgFileName, fuzz::Bytes(data, size));
  const hestovar::CfgReadResult read = hestovar::ReadCfgFile(path);
  if (!read.ok) {
    FUZZ_CHECK(read.config == hestovar::HestovarConfig{});
    return 0;
  }
  const hestovar::HestovarConfig& c = read.config;
  FUZZ_CHECK(!c.SchemeName.empty());
  FUZZ_CHECK(c.SchemeName.find(',') == std::string::npos);
  FUZZ_CHECK(c.PuzzleNumber >= 0);

  FUZZ_CHECK(hestovar::SaveCfgFile(path, c, fuzz::FixedTime()).ok);
  const hestovar::CfgReadResult again = hestovar::ReadCfgFile(path);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.config == c);
  return 0;
}
