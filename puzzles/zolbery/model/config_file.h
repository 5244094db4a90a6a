#pragma once

// The configuration file "zolbery.cfg": three lines ended by CR LF, with no date and no version.
//   1  SchemeName, the colour scheme's key ("xp.col")
//   2  FontName of the numbers
//   3  DiscColor, NumberColor, NumberFontSize, PileCount, MaxNumber, GridStyle in print zones of 14
//      columns, each number with a blank (or its minus sign) before it and a blank after it
// The reader also takes LF line ends and numbers separated by commas.

#include <string>

#include "platform/core/color.h"
#include "platform/core/file_io.h"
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

// The whole file as it is written.
std::string FormatCfgFile(const ZolberyConfig& config);

struct CfgReadResult {
  bool ok = false;
  // The settings read, each brought into the range the program can use; the defaults when the read
  // failed.
  ZolberyConfig config;
  // When the read failed: what was wrong, in words.
  std::string problem;
};

// Reads and checks the whole file. A missing, unreadable, short or garbled file (a number missing
// or not a whole number of the 32-bit range) fails. Values that read but lie out of range are
// mended: a pile count outside 3 to 6 becomes 3, MaxNumber always follows the pile count, the font
// size is held to 8..32, a colour that is no RGB value and an empty name take their defaults.
CfgReadResult ReadcfgFile(const std::string& path);

// Writes the file through a temporary renamed over it, so a failed write leaves the old file whole.
platform::FileWriteResult SavecfgFile(const std::string& path, const ZolberyConfig& config);

// "Configuration file:" CR LF path CR LF "could not be accessed, new file will be created".
std::string CfgReadFailedMessage(const std::string& path);
// "Configuration file:" CR LF path CR LF "could not be accessed, options not saved".
std::string CfgSaveFailedMessage(const std::string& path);

}  // namespace zolbery
