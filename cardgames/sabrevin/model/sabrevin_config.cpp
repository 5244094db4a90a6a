#include "sabrevin/model/sabrevin_config.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/print_zone.h"
#include "platform/core/units.h"

namespace sabrevin {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr std::size_t kCfgLines = 11;
constexpr std::size_t kFirstNumberLine = 4;
constexpr std::size_t kNumbers = 14;

using platform::NumberText;

// A whole number of the 32-bit range, fractions to the nearest; nothing for anything larger.
std::optional<long long> Whole(double value) {
  const double rounded = static_cast<double>(platform::RoundEven(value));
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  return static_cast<long long>(rounded);
}

platform::Color ColourOr(double value, platform::Color fallback) {
  const auto whole = Whole(value);
  return whole && *whole >= 0 && *whole <= 0xFFFFFF ? *whole : fallback;
}

int InRange(double value, int low, int high, int fallback) {
  const auto whole = Whole(value);
  return whole && *whole >= low && *whole <= high ? static_cast<int>(*whole) : fallback;
}

int Clamp(double value, int low, int high) {
  const auto whole = Whole(value);
  if (!whole) return value < 0 ? low : high;
  return static_cast<int>(std::clamp<long long>(*whole, low, high));
}

}  // namespace

std::string FormatSabrevinCfg(const SabrevinCfg& c, const std::tm& when) {
  std::string text = numberdeck::CfgDateLine(when) + kCrLf;
  text += c.SchemeName + kCrLf;
  text += c.FontName + kCrLf;
  text += c.CardPicturePath + kCrLf;
  text += platform::PrintZoneLine({NumberText(c.CardBackColor), NumberText(c.NumberColor)}) + kCrLf;
  text += platform::PrintZoneLine({NumberText(c.PictureOn), NumberText(c.CardStyle), NumberText(c.RoundedOn),
                                   NumberText(c.CornerRadius), NumberText(c.PictureMargin), NumberText(c.AnimSteps),
                                   NumberText(c.BarStyle)}) +
          kCrLf;
  for (const platform::Color colour : c.SuitColor) text += NumberText(colour) + " " + kCrLf;
  return text;
}

SabrevinCfgRead ReadSabrevinCfg(const std::string& path) {
  SabrevinCfgRead result;
  auto fail = [&](std::string problem) {
    result.problem = std::move(problem);
    result.message = numberdeck::CfgReadFailedMessage(path);
    return result;
  };
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  if (!file.ok) return fail(file.missing ? "the file does not exist" : file.error);
  const std::vector<std::string> lines = platform::SplitLines(file.text);
  if (lines.size() < kCfgLines) {
    return fail("the file ends after " + std::to_string(lines.size()) + " of " + std::to_string(kCfgLines) + " lines");
  }
  std::vector<double> numbers;
  for (std::size_t line = kFirstNumberLine; line < lines.size() && numbers.size() < kNumbers; ++line) {
    for (const std::string& field : platform::NumberFields(lines[line])) {
      const auto value = platform::ParseNumberField(field);
      if (!value) return fail("line " + std::to_string(line + 1) + ": \"" + field + "\" is not a number");
      numbers.push_back(*value);
    }
  }
  if (numbers.size() < kNumbers) return fail("the file holds fewer than " + std::to_string(kNumbers) + " numbers");

  const SabrevinCfg defaults;
  SabrevinCfg& c = result.cfg;
  c.SchemeName = lines[1];
  c.FontName = lines[2];
  c.CardPicturePath = lines[3];
  c.CardBackColor = ColourOr(numbers[0], defaults.CardBackColor);
  c.NumberColor = ColourOr(numbers[1], defaults.NumberColor);
  c.PictureOn = InRange(numbers[2], 0, 1, 0);
  // The start-up style 3 is kept as it was read; it draws like the fixed background.
  c.CardStyle = InRange(numbers[3], 0, 3, 1);
  // Any positive value means rounded corners.
  c.RoundedOn = numbers[4] > 0 ? 1 : 0;
  c.CornerRadius = Clamp(numbers[5], 0, 99999);
  c.PictureMargin = Clamp(numbers[6], 0, 99);
  c.AnimSteps = Clamp(numbers[7], 0, kMaxAnimSteps);
  c.BarStyle = InRange(numbers[8], 0, 4, 1);
  for (std::size_t i = 0; i < c.SuitColor.size(); ++i) c.SuitColor[i] = ColourOr(numbers[9 + i], defaults.SuitColor[i]);
  result.ok = true;
  return result;
}

platform::FileWriteResult SaveSabrevinCfg(const std::string& path, const SabrevinCfg& cfg,
                                          const numberdeck::WallClock& clock) {
  return platform::ReplaceFileAtomically(path, FormatSabrevinCfg(cfg, clock ? clock() : numberdeck::LocalTimeNow()));
}

std::string PictureNotFoundMessage(const std::string& path) { return "Card Picture file not found:\r\n" + path; }

}  // namespace sabrevin
