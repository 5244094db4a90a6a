#include "zolbery/model/config_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/print_zone.h"
#include "platform/core/units.h"

namespace zolbery {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr std::size_t kNumberCount = 6;

// A whole number of the 32-bit range; a fraction goes to the nearest whole number, as the old
// reader took it.
std::optional<long> AsLong(const std::string& field) {
  const auto value = platform::ParseNumberField(field);
  if (!value) return std::nullopt;
  const double rounded = static_cast<double>(platform::RoundEven(*value));
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<long>(rounded);
}

platform::Color ColourOr(long value, platform::Color fallback) { return value >= 0 && value <= 0xFFFFFF ? value : fallback; }

}  // namespace

std::string FormatCfgFile(const ZolberyConfig& c) {
  using platform::NumberText;
  return c.SchemeName + kCrLf + c.FontName + kCrLf +
         platform::PrintZoneLine({NumberText(c.DiscColor), NumberText(c.NumberColor), NumberText(c.NumberFontSize),
                                  NumberText(c.PileCount), NumberText(c.MaxNumber), NumberText(c.GridStyle)}) +
         kCrLf;
}

CfgReadResult ReadcfgFile(const std::string& path) {
  CfgReadResult result;
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  if (!file.ok) {
    result.problem = file.missing ? "the file does not exist" : file.error;
    return result;
  }
  const std::vector<std::string> lines = platform::SplitLines(file.text);
  if (lines.size() < 3) {
    result.problem = "the file ends after " + std::to_string(lines.size()) + " of 3 lines";
    return result;
  }
  const std::vector<std::string> fields = platform::NumberFields(lines[2]);
  if (fields.size() < kNumberCount) {
    result.problem = "line 3 holds " + std::to_string(fields.size()) + " of 6 numbers";
    return result;
  }
  std::array<long, kNumberCount> n{};
  for (std::size_t i = 0; i < kNumberCount; ++i) {
    const auto value = AsLong(fields[i]);
    if (!value) {
      result.problem = "line 3: \"" + fields[i] + "\" is not a whole number";
      return result;
    }
    n[i] = *value;
  }

  const ZolberyConfig defaults;
  ZolberyConfig& c = result.config;
  c.SchemeName = platform::StringField(lines[0]);
  if (c.SchemeName.empty()) c.SchemeName = defaults.SchemeName;
  c.FontName = platform::StringField(lines[1]);
  if (c.FontName.empty()) c.FontName = defaults.FontName;
  c.DiscColor = ColourOr(n[0], defaults.DiscColor);
  c.NumberColor = ColourOr(n[1], defaults.NumberColor);
  c.NumberFontSize = static_cast<int>(std::clamp<long>(n[2], kMinNumberFontSize, kMaxNumberFontSize));
  // The board has a level for every number only when MaxNumber matches the pile count.
  c.PileCount = ValidPileCount(static_cast<int>(n[3])) ? static_cast<int>(n[3]) : defaults.PileCount;
  c.MaxNumber = MaxNumberFor(c.PileCount);
  c.GridStyle = static_cast<int>(n[5]);
  result.ok = true;
  return result;
}

platform::FileWriteResult SavecfgFile(const std::string& path, const ZolberyConfig& config) {
  return platform::ReplaceFileAtomically(path, FormatCfgFile(config));
}

std::string CfgReadFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, new file will be created";
}

std::string CfgSaveFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, options not saved";
}

}  // namespace zolbery
