#include "platform/core/leading_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

std::optional<LeadingNumber> ReadLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  i = SkipDigits(text, i);
  std::size_t digits = i - digitsStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = i + 1;
    const std::size_t fractionEnd = SkipDigits(text, fraction);
    digits += fractionEnd - fraction;
    // A point after the digits belongs to the number ("7." is 7); a lone point is no number.
    if (digits > 0) i = fractionEnd;
  }
  if (digits == 0) return std::nullopt;
  bool smallExponent = false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) smallExponent = text[e++] == '-';
    const std::size_t exponentEnd = SkipDigits(text, e);
    // "2E" and "2E+" end before the E.
    if (exponentEnd > e) i = exponentEnd;
    else smallExponent = false;
  }
  // from_chars takes no plus sign and no blank; the text between digitsStart and i is exactly the
  // unsigned number.
  double magnitude = 0;
  const auto [end, error] = std::from_chars(text.data() + digitsStart, text.data() + i, magnitude);
  if (end != text.data() + i) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    if (!smallExponent) return std::nullopt;
    magnitude = 0;
  } else if (error != std::errc() || !std::isfinite(magnitude)) {
    return std::nullopt;
  }
  return LeadingNumber{negative ? -magnitude : magnitude, i};
}

double LeadingValue(std::string_view text) {
  const std::optional<LeadingNumber> number = ReadLeadingNumber(text);
  return number ? number->value : 0;
}

}  // namespace platform
