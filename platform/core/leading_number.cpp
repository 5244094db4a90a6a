#include "platform/core/leading_number.h"

#include <algorithm>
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

// The power of ten of the first digit that is not 0 in an unsigned number as read above ("0.0123e4"
// gives 2); a number out of a double's range is too large when this is 0 or more, else too small.
// The exponent is capped far beyond any double, so a long one cannot overflow the count.
long long MagnitudeOf(std::string_view number) {
  constexpr long long kCap = 1'000'000'000;
  const std::size_t e = number.find_first_of("Ee");
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    for (; i < number.size(); ++i) exponent = std::min(kCap, exponent * 10 + (number[i] - '0'));
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return -kCap;  // all zeros: never out of range
  const long long place = first < point ? static_cast<long long>(point - first) - 1
                                        : -static_cast<long long>(first - point);
  return place + exponent;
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
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t e = i + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const std::size_t exponentEnd = SkipDigits(text, e);
    // "2E" and "2E+" end before the E.
    if (exponentEnd > e) i = exponentEnd;
  }
  // from_chars takes no plus sign and no blank; the text between digitsStart and i is exactly the
  // unsigned number.
  double magnitude = 0;
  const auto [end, error] = std::from_chars(text.data() + digitsStart, text.data() + i, magnitude);
  if (end != text.data() + i) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Only a number whose own size lies below a double's range is too small; "1000e-1" with four
    // hundred zeros is too large however its exponent reads.
    if (MagnitudeOf(text.substr(digitsStart, i - digitsStart)) >= 0) return std::nullopt;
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
