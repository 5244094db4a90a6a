#pragma once

// The configuration file "sabrevin.cfg": eleven lines ended by CR LF.
//   1     date and time of writing, "mm-dd-yyyy hh:mm:ss" (skipped when read)
//   2-4   SchemeName, FontName, CardPicturePath, each a whole line
//   5     CardBackColor, NumberColor                                       in print zones of 14
//   6     PictureOn, CardStyle, RoundedOn, CornerRadius, PictureMargin,     columns
//         AnimSteps, BarStyle
//   7-11  SuitColor(0) .. SuitColor(4)
// The numbers from line 5 on are read as one run, in order, whatever line each stands on: the 14
// number settings take the first 14 numbers.

#include <array>
#include <string>

#include "platform/core/color.h"
#include "platform/core/settings_file.h"

namespace sabrevin {

inline constexpr char kCfgFileName[] = "sabrevin.cfg";
// The slowest card slide the options offer.
inline constexpr int kMaxAnimSteps = 36;

// The member initialisers are the values of a new file.
struct SabrevinCfg {
  std::string SchemeName = "xp.col";
  std::string FontName = "arial";
  std::string CardPicturePath;
  platform::Color CardBackColor = platform::QBColor(15);
  platform::Color NumberColor = platform::QBColor(0);
  int PictureOn = 0;
  int CardStyle = 0;
  int RoundedOn = 0;
  int CornerRadius = 0;
  int PictureMargin = 0;
  int AnimSteps = 0;
  int BarStyle = 0;
  std::array<platform::Color, 5> SuitColor = {platform::QBColor(0), platform::QBColor(1), platform::QBColor(2),
                                              platform::QBColor(3), platform::QBColor(4)};

  bool operator==(const SabrevinCfg&) const = default;
};

// The file's layout. A missing, short or garbled file fails as a whole and gives the defaults. The
// numbers read are held to what the table can draw: switches 0 or 1 (any positive value turns the
// corners round), style 0-3 and decoration 0-4 (anything else the fixed background and the
// rectangle), margin 0-99, animation steps 0-36, colours of the colour range (else the new file's
// colour).
const platform::settings::File<SabrevinCfg>& CfgFile();

// "Card Picture file not found:" CR LF path.
std::string PictureNotFoundMessage(const std::string& path);

}  // namespace sabrevin
