#include "platform/core/print_zone.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string NumberText(std::int64_t value) {
  std::string text = std::to_string(value);
  return value < 0 ? text : " " + text;
}

std::string SingleText(float value) {
  // A negative zero prints as zero, as the whole numbers do: "-0" would read back as another text.
  if (value == 0.0f) value = 0.0f;
  // to_chars, unlike printf, ignores the locale that the Qt application sets: the file always
  // holds a decimal point.
  char buffer[40];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7).ptr;
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return (negative ? "-" : " ") + text;
}

std::string PrintZoneLine(const std::vector<std::string>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line.resize((line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth, ' ');
    line += items[i] + " ";
  }
  return line;
}

std::vector<std::string> NumberFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::size_t end = i;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != ',') ++end;
    fields.emplace_back(line.substr(i, end - i));
    i = end;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i < line.size() && line[i] == ',') ++i;
  }
  return fields;
}

std::optional<double> ParseNumberField(const std::string& field) {
  std::size_t i = 0;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < field.size() && IsDigit(field[i])) ++i, ++digits;
  if (i < field.size() && field[i] == '.') {
    ++i;
    while (i < field.size() && IsDigit(field[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < field.size() && (field[i] == 'E' || field[i] == 'e')) {
    ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < field.size() && IsDigit(field[i])) ++i, ++exponent;
    if (exponent == 0) return std::nullopt;
  }
  if (i != field.size()) return std::nullopt;
  // from_chars reads the decimal point whatever the locale; it takes no leading plus sign.
  const char* first = field.data() + (field[0] == '+' ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string StringField(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  const std::size_t end = line.find(',', i);
  return std::string(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
}

}  // namespace platform
