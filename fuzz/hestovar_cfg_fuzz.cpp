// "hestovar.cfg".

#include "fuzz_support.h"
#include "hestovar/model/config_file.h"

namespace {

// Runs only on a read that succeeded, before the round trip.
void CheckRanges(const hestovar::HestovarConfig& c) {
  FUZZ_CHECK(!c.SchemeName.empty());
  FUZZ_CHECK(c.SchemeName.find(',') == std::string::npos);
  FUZZ_CHECK(c.PuzzleNumber >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No comparison is passed, so the round trip is judged by the config type's operator==.
  fuzz::CheckSettingsFile<hestovar::HestovarConfig>(hestovar::CfgFile(), fuzz::Bytes(data, size), CheckRanges);
  return 0;
}
