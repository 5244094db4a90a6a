/*
 * Builds the settings-file layout once and returns the same static instance on every call.
 */
#include "hestovar/model/config_file.h"

#include <limits>

namespace hestovar {

const platform::settings::File<HestovarConfig>& CfgFile() {
  using platform::settings::Rule;
  static const auto file =
      platform::settings::File<HestovarConfig>(4)
          .Date(1)
          .Text(2, &HestovarConfig::SchemeName)
          .Line(3, &HestovarConfig::PuzzleFileName)
          .Whole(4, &HestovarConfig::PuzzleNumber, Rule::Clamp(0, std::numeric_limits<std::int32_t>::max()),
                 platform::settings::Written::kBare)
          .NumbersOf32Bits();
  return file;
}

}  // namespace hestovar
