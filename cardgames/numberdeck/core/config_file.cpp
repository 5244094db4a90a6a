#include "numberdeck/config_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/core/print_zone.h"
#include "platform/core/units.h"

namespace numberdeck {

using platform::FileReadResult;
using platform::FileWriteResult;
using platform::NumberText;
using platform::ReadWholeFile;
using platform::ReplaceFileAtomically;
using platform::SingleText;
using platform::SplitLines;

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

std::string CfgFileName(const std::string& productFile) { return productFile + ".cfg"; }

std::string CfgDateLine(const std::tm& when) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d %02d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return buffer;
}

namespace {

constexpr char kCrLf[] = "\r\n";

// A whole number of the 32-bit range (fractions go to the nearest whole number, as the old reader
// did), or nothing.
std::optional<std::int64_t> AsLong(double value) {
  const double rounded = static_cast<double>(platform::RoundEven(value));
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(rounded);
}

platform::Color ColourOr(double value, platform::Color fallback) {
  const auto whole = AsLong(value);
  if (!whole || *whole < 0 || *whole > 0xFFFFFF) return fallback;
  return *whole;
}

struct ParsedCfg {
  std::optional<CfgSettings> settings;
  std::string problem;
};

ParsedCfg ParseCfg(const std::string& text) {
  ParsedCfg parsed;
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.size() < 10) {
    parsed.problem = "the file ends after " + std::to_string(lines.size()) + " of 10 lines";
    return parsed;
  }
  // One number (or three on line 2) on each numeric line, read as written.
  std::array<double, 9> numbers{};
  std::size_t n = 0;
  for (std::size_t line = 1; line <= 7; ++line) {
    const std::vector<std::string> tokens = platform::NumberFields(lines[line]);
    const std::size_t expected = line == 1 ? 3 : 1;
    if (tokens.size() != expected) {
      parsed.problem =
          "line " + std::to_string(line + 1) + " does not hold " + (expected == 3 ? "three numbers" : "one number");
      return parsed;
    }
    for (const std::string& token : tokens) {
      const auto value = platform::ParseNumberField(token);
      if (!value) {
        parsed.problem = "line " + std::to_string(line + 1) + ": \"" + token + "\" is not a number";
        return parsed;
      }
      numbers[n++] = *value;
    }
  }

  const CfgSettings defaults;
  CfgSettings s;
  s.SpareSetting = static_cast<std::int32_t>(AsLong(numbers[0]).value_or(defaults.SpareSetting));
  s.CardTextColor = ColourOr(numbers[1], defaults.CardTextColor);
  const auto sound = AsLong(numbers[2]);
  s.SoundOn = sound && (*sound == 0 || *sound == 1) ? static_cast<int>(*sound) : defaults.SoundOn;
  // Clamped before it becomes single precision, where a huge value would turn into infinity.
  s.ScaleFactor = numbers[3] > 0 ? static_cast<float>(std::clamp<double>(numbers[3], kMinScaleFactor, kMaxScaleFactor))
                                 : defaults.ScaleFactor;
  for (std::size_t i = 0; i < s.SuitColor.size(); ++i) {
    s.SuitColor[i] = ColourOr(numbers[4 + i], defaults.SuitColor[i]);
  }
  s.SchemeName = platform::StringField(lines[8]);
  if (s.SchemeName.empty()) s.SchemeName = defaults.SchemeName;
  s.FontName = platform::StringField(lines[9]);
  if (s.FontName.empty()) s.FontName = defaults.FontName;
  parsed.settings = s;
  return parsed;
}

}  // namespace

std::string FormatCfgFile(const CfgSettings& s, const std::tm& when) {
  std::string text = CfgDateLine(when) + kCrLf;
  text += platform::PrintZoneLine({NumberText(s.SpareSetting), NumberText(s.CardTextColor), NumberText(s.SoundOn)}) + kCrLf;
  text += SingleText(s.ScaleFactor) + " " + kCrLf;
  for (const platform::Color colour : s.SuitColor) text += NumberText(colour) + " " + kCrLf;
  text += s.SchemeName + kCrLf;
  text += s.FontName + kCrLf;
  return text;
}

std::string DefaultCfgFileText(const std::tm& when) { return FormatCfgFile(CfgSettings{}, when); }

CfgReadResult ReadcfgFile(const std::string& path) {
  CfgReadResult result;
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) {
    result.problem = file.missing ? "the file does not exist" : file.error;
  } else {
    ParsedCfg parsed = ParseCfg(file.text);
    if (parsed.settings) {
      result.ok = true;
      result.settings = *parsed.settings;
      return result;
    }
    result.problem = parsed.problem;
  }
  result.message = CfgReadFailedMessage(path);
  return result;
}

FileWriteResult SavecfgFile(const std::string& path, const CfgSettings& settings, const WallClock& clock) {
  const std::tm when = clock ? clock() : LocalTimeNow();
  return ReplaceFileAtomically(path, FormatCfgFile(settings, when));
}

std::string CfgReadFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, new file will be created";
}

std::string CfgSaveFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, options not saved";
}

}  // namespace numberdeck
