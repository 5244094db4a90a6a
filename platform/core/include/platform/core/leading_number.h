#pragma once

// The number at the front of a text, as the programs read a number that was typed or stored: blanks
// (spaces and tabs) before it are skipped, then an optional sign, digits with an optional decimal
// point and fraction, and an optional exponent (E or e, an optional sign, digits); whatever follows
// is ignored. The decimal point is a point whatever the locale.

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

struct LeadingNumber {
  double value = 0;
  // Where the number ends in the text: the first character not taken.
  std::size_t end = 0;
};

// Nothing when the text holds no number at its front, or one too large for a double. A number too
// small for one reads as 0.
std::optional<LeadingNumber> ReadLeadingNumber(std::string_view text);

// The value of the number at the front of text; 0 when there is none.
double LeadingValue(std::string_view text);

}  // namespace platform
