/*
 * Reads and writes the configuration file: a date line, nine numbers on seven lines, and two text
 * lines, each ending in CR LF. FormatCfgFile lays the settings out with NumberText, SingleText and
 * PrintZones. ReadcfgFile reads the whole file and hands it to ParseCfg, which refuses a file
 * whose lines are missing or are not numbers. Within a file it accepts, any single value out of
 * its range is replaced by that field's default. SavecfgFile stamps the text with the clock's
 * time, or with the local time when no clock is given.
 */
#include "model/config_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/core/units.h"

namespace quandrel {

// A non-negative number gets a leading blank where a negative one has its minus sign, so 5 gives "
// 5" and -5 gives "-5".
std::string NumberText(std::int64_t value) {
  std::string text = std::to_string(value);
  return value < 0 ? text : " " + text;
}

// Seven significant digits, the shorter of fixed and exponent form, a capital exponent letter, and
// no zero before the point: 0.8f gives " .8", -0.5f gives "-.5", and 1.25f gives " 1.25".
std::string SingleText(float value) {
  // to_chars, unlike printf, ignores the locale that the Qt application sets: the file always
  // holds a decimal point.
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  // The sign comes off first so that the leading zero of "-0.5" is found too; afterwards it goes
  // back on, or a blank takes its place.
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  // A lone "0" keeps its digit and gives " 0".
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return (negative ? "-" : " ") + text;
}

std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

std::string CfgFileName(const std::string& productFile) { return productFile + ".cfg"; }

// Month, day, four-digit year, then hours, minutes and seconds, all zero-padded; tm_mon counts
// from 0 and tm_year from 1900, hence the corrections.
std::string CfgDateLine(const std::tm& when) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d %02d:%02d:%02d", when.tm_mon + 1, when.tm_mday,
                when.tm_year + 1900, when.tm_hour, when.tm_min, when.tm_sec);
  return buffer;
}

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr std::size_t kPrintZone = 14;

// The items of one print statement: each number followed by its blank, the next one starting at
// the next print zone.
std::string PrintZones(const std::vector<std::string>& numbers) {
  std::string line;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Each later item is padded to the next multiple of 14. For " 0", " 255", " 1" the line grows
    // to 3, is padded to 14, grows to 19, is padded to 28 and ends at 31 characters. A line
    // already at a multiple of 14 skips a whole zone.
    if (i > 0) line.resize((line.size() / kPrintZone + 1) * kPrintZone, ' ');
    line += numbers[i] + " ";
  }
  return line;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Numbers end at a blank, a comma or the end of the line; blanks before them are skipped.
std::vector<std::string> NumberTokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != ',') ++end;
    tokens.emplace_back(line.substr(i, end - i));
    i = end;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Only one comma after a number is taken as its separator; a second comma straight after it
    // gives an empty token, which ParseNumber refuses.
    if (i < line.size() && line[i] == ',') ++i;
  }
  return tokens;
}

// A decimal number such as "1", "-5", ".8", "1.25", "1E+10"; nothing else (no "inf", no hex).
std::optional<double> ParseNumber(const std::string& token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i, ++digits;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i, ++digits;
  }
  // At least one digit must stand before or after the point, so "." and "-" are refused; below, an
  // exponent needs digits of its own, so "1E" is refused.
  if (digits == 0) return std::nullopt;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i, ++exponent;
    if (exponent == 0) return std::nullopt;
  }
  // Anything left over, such as the x of "1.5x", refuses the token; because a digit was found, the
  // token is never empty when token[0] is read next.
  if (i != token.size()) return std::nullopt;
  // from_chars reads the decimal point whatever the locale; it takes no leading plus sign.
  const char* first = token.data() + (token[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, token.data() + token.size(), value);
  // A value too large for double, such as "1E+400", makes from_chars report an error, and the
  // token is refused.
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A whole number of the 32-bit range (fractions go to the nearest whole number, as the old reader
// did), or nothing.
std::optional<std::int64_t> AsLong(double value) {
  // The range check runs on the rounded double before any integer conversion, so 3E9 gives nothing
  // rather than a wrapped value; -2147483648 is the lowest value accepted.
  const double rounded = static_cast<double>(platform::RoundEven(value));
  if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(rounded);
}

platform::Color ColourOr(double value, platform::Color fallback) {
  const auto whole = AsLong(value);
  // Only 0 to 0xFFFFFF is accepted, after rounding; anything else keeps the fallback.
  if (!whole || *whole < 0 || *whole > 0xFFFFFF) return fallback;
  return *whole;
}

// A string ends at a comma or the end of the line; blanks before it are skipped.
std::string StringField(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  // Blanks after the text are kept, and a name can never hold a comma, since everything from the
  // first comma on is dropped.
  const std::size_t end = line.find(',', i);
  return std::string(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
}

// Either settings, or a problem naming the first line that failed.
struct ParsedCfg {
  std::optional<CfgSettings> settings;
  std::string problem;
};

ParsedCfg ParseCfg(const std::string& text) {
  ParsedCfg parsed;
  const std::vector<std::string> lines = SplitLines(text);
  // Ten lines are needed: the date line, seven numeric lines and two text lines. The date line is
  // never read back.
  if (lines.size() < 10) {
    parsed.problem = "the file ends after " + std::to_string(lines.size()) + " of 10 lines";
    return parsed;
  }
  // One number (or three on line 2) on each numeric line, read as written.
  std::array<double, 9> numbers{};
  std::size_t n = 0;
  for (std::size_t line = 1; line <= 7; ++line) {
    const std::vector<std::string> tokens = NumberTokens(lines[line]);
    const std::size_t expected = line == 1 ? 3 : 1;
    if (tokens.size() != expected) {
      parsed.problem =
          "line " + std::to_string(line + 1) + " does not hold " + (expected == 3 ? "three numbers" : "one number");
      return parsed;
    }
    for (const std::string& token : tokens) {
      const auto value = ParseNumber(token);
      if (!value) {
        parsed.problem = "line " + std::to_string(line + 1) + ": \"" + token + "\" is not a number";
        return parsed;
      }
      numbers[n++] = *value;
    }
  }

  // From here on each value is checked on its own, and an out-of-range value falls back only for
  // its own field. numbers[0] to [2] come from the print-zone line, [3] is the scale factor, and
  // [4] onward are the suit colours, in the order FormatCfgFile writes them.
  const CfgSettings defaults;
  CfgSettings s;
  s.SpareSetting = static_cast<std::int32_t>(AsLong(numbers[0]).value_or(defaults.SpareSetting));
  s.CardTextColor = ColourOr(numbers[1], defaults.CardTextColor);
  const auto sound = AsLong(numbers[2]);
  // Only 0 or 1 is kept: 0.6 rounds to 1 and stays, while 2 falls back to the default.
  s.SoundOn = sound && (*sound == 0 || *sound == 1) ? static_cast<int>(*sound) : defaults.SoundOn;
  // Clamped before it becomes single precision, where a huge value would turn into infinity.
  s.ScaleFactor = numbers[3] > 0 ? static_cast<float>(std::clamp<double>(numbers[3], kMinScaleFactor, kMaxScaleFactor))
                                 : defaults.ScaleFactor;
  for (std::size_t i = 0; i < s.SuitColor.size(); ++i) {
    s.SuitColor[i] = ColourOr(numbers[4 + i], defaults.SuitColor[i]);
  }
  // Empty text lines fall back to the default names.
  s.SchemeName = StringField(lines[8]);
  if (s.SchemeName.empty()) s.SchemeName = defaults.SchemeName;
  s.FontName = StringField(lines[9]);
  if (s.FontName.empty()) s.FontName = defaults.FontName;
  parsed.settings = s;
  return parsed;
}

}  // namespace

std::string FormatCfgFile(const CfgSettings& s, const std::tm& when) {
  // The line order matches what ParseCfg reads: date, the three print-zone numbers, the scale
  // factor, one line per suit colour, the scheme, then the font; each numeric line after the
  // print-zone line ends in a blank before CR LF.
  std::string text = CfgDateLine(when) + kCrLf;
  text += PrintZones({NumberText(s.SpareSetting), NumberText(s.CardTextColor), NumberText(s.SoundOn)}) + kCrLf;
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
  // A file that cannot be read and one that does not parse get the same message; only problem
  // tells them apart.
  result.message = CfgReadFailedMessage(path);
  return result;
}

FileWriteResult SavecfgFile(const std::string& path, const CfgSettings& settings, const WallClock& clock) {
  // An empty clock falls back to the current local time.
  const std::tm when = clock ? clock() : LocalTimeNow();
  return ReplaceFileAtomically(path, FormatCfgFile(settings, when));
}

std::string CfgReadFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, new file will be created";
}

std::string CfgSaveFailedMessage(const std::string& path) {
  return "Configuration file:\r\n" + path + "\r\ncould not be accessed, options not saved";
}

}  // namespace quandrel
