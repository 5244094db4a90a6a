#pragma once

// The configuration file of the number-deck programs ("quandrel.cfg", "wistrane.cfg", ...).
//
// The file is ten lines ended by CR LF:
//   1  date and time of writing, "mm-dd-yyyy hh:mm:ss" (skipped when read)
//   2  SpareSetting, CardTextColor, SoundOn in print zones of 14 columns
//   3  ScaleFactor
//   4-8 SuitColor(0) .. SuitColor(4)
//   9  SchemeName
//   10 FontName

#include <array>
#include <cstdint>
#include <string>

#include "colorscheme/scheme_store.h"
#include "platform/core/color.h"
#include "platform/core/settings_file.h"

namespace numberdeck {

// --- The configuration file -----------------------------------------------------------------------

// Scale factors outside this range cannot be drawn sensibly and are clamped when read.
inline constexpr float kMinScaleFactor = 0.25f;
inline constexpr float kMaxScaleFactor = 6.0f;
inline constexpr char kDefaultCfgFontName[] = "arial";

// The settings the file keeps; the member initialisers are the defaults of a new file.
struct CfgSettings {
  // Read and written back unchanged.
  std::int32_t SpareSetting = 1;
  platform::Color CardTextColor = platform::QBColor(15);
  // Sounds play when this equals TrueValue (1).
  int SoundOn = 0;
  float ScaleFactor = 1.0f;
  // The background colours of suits 1 to 5.
  std::array<platform::Color, 5> SuitColor = {platform::QBColor(0), platform::QBColor(1), platform::QBColor(2),
                                              platform::QBColor(6), platform::QBColor(4)};
  std::string SchemeName = colorscheme::kDefaultSchemeKey;
  std::string FontName = kDefaultCfgFontName;

  bool operator==(const CfgSettings&) const = default;
};

// "quandrel" -> "quandrel.cfg".
std::string CfgFileName(const std::string& productFile);

// The file's layout. A missing, unreadable, short or garbled file fails as a whole and gives the
// defaults. A number out of range does not fail the read: the scale factor is clamped, a colour or
// the sound switch takes its default.
const platform::settings::File<CfgSettings>& CfgFile();

}  // namespace numberdeck
