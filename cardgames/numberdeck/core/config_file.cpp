/*
 * Describes the numberdeck configuration file: a File of 10 lines, each line number mapped to one
 * or more CfgSettings fields. It is built once, on first use, as a function-local static.
 * CfgFileName appends ".cfg" to the product file name.
 */
#include "numberdeck/config_file.h"

namespace numberdeck {

using platform::settings::File;
using platform::settings::Rule;

std::string CfgFileName(const std::string& productFile) { return productFile + ".cfg"; }

const File<CfgSettings>& CfgFile() {
  static const File<CfgSettings> file = [] {
    File<CfgSettings> f(10);
    f.Date(1)
        .Whole(2, &CfgSettings::SpareSetting)
        .Colour(2, &CfgSettings::CardTextColor)
        .Switch(2, &CfgSettings::SoundOn)
        .Single(3, &CfgSettings::ScaleFactor, Rule::ClampAboveZero(kMinScaleFactor, kMaxScaleFactor));
    for (std::size_t i = 0; i < CfgSettings{}.SuitColor.size(); ++i) {
      f.Colour(4 + static_cast<int>(i), {&CfgSettings::SuitColor, i});
    }
    f.Text(9, &CfgSettings::SchemeName).Text(10, &CfgSettings::FontName);
    return f;
  }();
  return file;
}

}  // namespace numberdeck
