#include "trellimar/model/config_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/core/print_zone.h"

namespace trellimar {

namespace {

constexpr int kFirstLowGlyph = 33;
constexpr int kLastLowGlyph = 126;
constexpr int kFirstHighGlyph = 161;
constexpr int kLowGlyphs = kLastLowGlyph - kFirstLowGlyph + 1;  // 94

constexpr int kNumbersOnLine5 = 9;
constexpr int kNumbersOnLine6 = 4;

std::optional<long long> WholeNumber(const std::string& field) {
  const std::optional<double> value = platform::ParseNumberField(field);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 2147483647.0) return std::nullopt;
  // The reader rounds a fraction as it assigns it to a whole number: halves to the even neighbour.
  return static_cast<long long>(std::nearbyint(*value));
}

int HeldGlyph(long long code, int fallback) {
  return IndexOfGlyph(static_cast<int>(std::clamp<long long>(code, -1, 256))) < 0 ? fallback
                                                                                    : static_cast<int>(code);
}

int Held(long long value, int low, int high) { return static_cast<int>(std::clamp<long long>(value, low, high)); }

CfgReadResult Failed(std::string problem) {
  CfgReadResult read;
  read.problem = std::move(problem);
  return read;
}

}  // namespace

int GlyphOfIndex(int index) {
  if (index < 0 || index >= kGlyphChoices) return 0;
  return index < kLowGlyphs ? kFirstLowGlyph + index : kFirstHighGlyph + index - kLowGlyphs;
}

int IndexOfGlyph(int code) {
  if (code >= kFirstLowGlyph && code <= kLastLowGlyph) return code - kFirstLowGlyph;
  const int index = kLowGlyphs + code - kFirstHighGlyph;
  return code >= kFirstHighGlyph && index < kGlyphChoices ? index : -1;
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  return when;
}

std::string CfgDateLine(const std::tm& when) {
  char text[80];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return text;
}

std::string FormatCfgFile(const CfgSettings& s, const std::tm& when) {
  using platform::NumberText;
  std::string text = CfgDateLine(when) + "\r\n";
  text += s.SchemeName + "\r\n";
  text += s.FontName + "\r\n";
  text += s.CardPicturePath + "\r\n";
  text += platform::PrintZoneLine({NumberText(s.CardBackColor), NumberText(s.NumberColor),
                                   NumberText(s.SparePictureIndex), NumberText(s.MarkerPictureIndex),
                                   NumberText(s.PictureOn), NumberText(s.CardStyle), NumberText(s.RoundedOn),
                                   NumberText(s.CornerRadius), NumberText(s.PictureMargin)}) +
          "\r\n";
  text += platform::PrintZoneLine({NumberText(s.ClubGlyph), NumberText(s.DiamondGlyph), NumberText(s.HeartGlyph),
                                   NumberText(s.SpadeGlyph)}) +
          "\r\n";
  // Older readers stop after line 6, so the card text goes after it.
  if (!s.CardText.empty()) text += s.CardText + "\r\n";
  return text;
}

CfgReadResult ParseCfgFile(const std::string& text) {
  const std::vector<std::string> lines = platform::SplitLines(text);
  if (lines.size() < 5) return Failed("the file ends after line " + std::to_string(lines.size()));
  CfgSettings s;
  s.SchemeName = lines[1];
  s.FontName = lines[2];
  s.CardPicturePath = lines[3];

  // The thirteen numbers are read one after another from line 5 on, as many to a line as it holds.
  std::vector<long long> numbers;
  std::size_t line = 4;
  for (; line < lines.size() && numbers.size() < kNumbersOnLine5 + kNumbersOnLine6; ++line) {
    for (const std::string& field : platform::NumberFields(lines[line])) {
      const std::optional<long long> n = WholeNumber(field);
      if (!n) return Failed("line " + std::to_string(line + 1) + " holds \"" + field.substr(0, 20) + "\", not a number");
      if (numbers.size() < kNumbersOnLine5 + kNumbersOnLine6) numbers.push_back(*n);
    }
  }
  if (numbers.size() < kNumbersOnLine5 + kNumbersOnLine6) {
    return Failed("the file holds " + std::to_string(numbers.size()) + " of its 13 numbers");
  }
  s.CardBackColor = static_cast<platform::Color>(numbers[0]);
  s.NumberColor = static_cast<platform::Color>(numbers[1]);
  s.SparePictureIndex = static_cast<int>(numbers[2]);
  s.MarkerPictureIndex = static_cast<int>(numbers[3]);
  s.PictureOn = static_cast<int>(numbers[4]);
  s.CardStyle = Held(numbers[5], 0, kLastCardStyle);
  s.RoundedOn = static_cast<int>(numbers[6]);
  s.CornerRadius = static_cast<int>(numbers[7]);
  s.PictureMargin = Held(numbers[8], 0, kMaxPictureMargin);
  const CfgSettings defaults;
  s.ClubGlyph = HeldGlyph(numbers[9], defaults.ClubGlyph);
  s.DiamondGlyph = HeldGlyph(numbers[10], defaults.DiamondGlyph);
  s.HeartGlyph = HeldGlyph(numbers[11], defaults.HeartGlyph);
  s.SpadeGlyph = HeldGlyph(numbers[12], defaults.SpadeGlyph);
  if (line < lines.size()) s.CardText = lines[line];

  CfgReadResult read;
  read.ok = true;
  read.settings = s;
  return read;
}

CfgReadResult ReadCfgFile(const std::string& path) {
  const platform::FileReadResult file = platform::ReadWholeFile(path);
  if (!file.ok) return Failed(file.missing ? "the file does not exist" : file.error);
  return ParseCfgFile(file.text);
}

platform::FileWriteResult WriteCfgFile(const std::string& path, const CfgSettings& settings, const WallClock& clock) {
  return platform::ReplaceFileAtomically(path, FormatCfgFile(settings, clock ? clock() : LocalTimeNow()));
}

std::string CfgReadFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, new file will be created";
}

std::string CfgSaveFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, options not saved";
}

std::string PictureMissingMessage(const std::string& path) { return "Card Picture file not found:\r\n" + path; }

}  // namespace trellimar
