/*
 * Writes numbers and line items in print-zone form and reads them back. NumberText and SingleText
 * give each number its leading blank or minus sign, and PrintZoneLine pads items to 14-column
 * zones. NumberFields, ParseNumberField and StringField split a read line into fields, and a field
 * counts as a number only when ReadLeadingNumber consumes all of it.
 */
#include "platform/core/print_zone.h"

#include "platform/core/leading_number.h"

#include <charconv>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string NumberText(std::int64_t value) {
  std::string text = std::to_string(value);
  // to_string already writes the minus sign, so only a non-negative value gets the blank: 5 gives
  // " 5" and -5 gives "-5".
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
  // Only a leading "0." loses its zero: "0.8" becomes ".8", while a lone "0" stays as it is.
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return (negative ? "-" : " ") + text;
}

std::string PrintZoneLine(const std::vector<std::string>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Each later item starts at the next multiple of 14 past the text so far: " 1" then " 2" gives
    // " 1 " padded to 14 columns, then " 2 ". A first item of 14 or more characters pushes the
    // second one to column 28.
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
  if (field.empty() || IsBlank(field.front())) return std::nullopt;
  const std::optional<LeadingNumber> number = ReadLeadingNumber(field);
  if (!number || number->end != field.size()) return std::nullopt;
  return number->value;
}

std::string StringField(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  const std::size_t end = line.find(',', i);
  return std::string(line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
}

}  // namespace platform
