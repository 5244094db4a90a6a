#pragma once

// The configuration file "zolbery.cfg": three lines ended by CR LF, with no date and no version.
//   1  SchemeName, the colour scheme's key ("xp.col")
//   2  FontName of the numbers
//   3  DiscColor, NumberColor, NumberFontSize, PileCount, MaxNumber, GridStyle in print zones of 14
//      columns, each number with a blank (or its minus sign) before it and a blank after it
// The reader also takes LF line ends and numbers separated by commas.

#include <string>

#include "platform/core/color.h"
#include "platform/core/settings_file.h"
#include "zolbery/model/look.h"
#include "zolbery/model/pile_board.h"

namespace zolbery {

inline constexpr char kCfgFileName[] = "zolbery.cfg";
// The sizes of the numbers that the options window offers.
inline constexpr int kMinNumberFontSize = 8;
inline constexpr int kMaxNumberFontSize = 32;

// The settings the file keeps; the member initialisers are those of a new file.
struct ZolberyConfig {
  std::string SchemeName = "xp.col";
  std::string FontName = "Arial";
  platform::Color DiscColor = platform::RGB(255, 255, 255);
  platform::Color NumberColor = platform::RGB(0, 0, 0);
  int NumberFontSize = 11;
  int PileCount = kMinPiles;
  int MaxNumber = MaxNumberFor(kMinPiles);
  int GridStyle = kRaised;

  bool operator==(const ZolberyConfig&) const = default;
};

// The file's layout. A missing, unreadable, short or garbled file (a number missing or beyond the
// whole numbers of 32 bits) fails as a whole. Values that read but lie out of range are mended: a
// pile count outside 3 to 6 becomes 3, MaxNumber always follows the pile count, the font size is
// held to 8..32, a colour that is no RGB value and an empty name take their defaults.
const platform::settings::File<ZolberyConfig>& CfgFile();

}  // namespace zolbery
