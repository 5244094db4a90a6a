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
// Numbers are written as the old BASIC print statement writes them: a blank (or the minus sign)
// before, a blank after, no leading zero before the decimal point (".8").

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "colorscheme/scheme_store.h"
#include "platform/core/color.h"
#include "platform/core/file_io.h"

namespace numberdeck {

// --- The configuration file -----------------------------------------------------------------------

// The date and time of writing, injectable for tests.
using WallClock = std::function<std::tm()>;
// The local time now.
std::tm LocalTimeNow();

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

// "mm-dd-yyyy hh:mm:ss".
std::string CfgDateLine(const std::tm& when);

// The whole file as SavecfgFile writes it.
std::string FormatCfgFile(const CfgSettings& settings, const std::tm& when);
// The file a first start writes.
std::string DefaultCfgFileText(const std::tm& when);

struct CfgReadResult {
  bool ok = false;
  // The settings read (each number clamped to what the program can use, or replaced by its
  // default); all defaults when the read failed.
  CfgSettings settings;
  // When the read failed: the notice to show before the default file is written.
  std::string message;
  // When the read failed: what was wrong, in words.
  std::string problem;
};

// Reads the whole file into a temporary and checks it. A missing, unreadable, short or garbled file
// gives ok false and the defaults; the caller shows message and writes the default file with
// SavecfgFile(path, CfgSettings{}). A number out of range does not fail the read: it is clamped
// (scale factor) or replaced by its default (colours, sound switch).
CfgReadResult ReadcfgFile(const std::string& path);

// Writes the file atomically. On failure ok is false, error says why, and the old file is whole;
// CfgSaveFailedMessage is the notice to show.
platform::FileWriteResult SavecfgFile(const std::string& path, const CfgSettings& settings, const WallClock& clock = {});

// "Configuration file:" CR LF path CR LF "could not be accessed, new file will be created".
std::string CfgReadFailedMessage(const std::string& path);
// "Configuration file:" CR LF path CR LF "could not be accessed, options not saved".
std::string CfgSaveFailedMessage(const std::string& path);

}  // namespace numberdeck
