#pragma once

// Numbers and strings in the form the suite's configuration and colour files hold them: a number has
// a blank (or its minus sign) before it, a fraction no zero before its point (".8"), and the items
// of one line start at print zones 14 columns apart; a reader splits a line into fields at blanks
// and commas.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::size_t kPrintZoneWidth = 14;

// A whole number with a blank before it when it is not negative: " 1", "-5".
std::string NumberText(std::int64_t value);
// A single-precision number with up to seven significant digits, a blank before it when it is not
// negative and no zero before the decimal point: " 1", " .8", " 1.15", "-.5".
std::string SingleText(float value);

// The items of one line: each followed by its blank, the next one starting at the next
// print zone.
std::string PrintZoneLine(const std::vector<std::string>& items);

// The number fields of a line: a number ends at a blank, a comma
// or the end of the line; blanks before it are skipped.
std::vector<std::string> NumberFields(std::string_view line);
// A decimal number such as "1", "-5", ".8", "1.25", "1E+10"; nothing else (no "inf", no hex),
// whatever the locale.
std::optional<double> ParseNumberField(const std::string& field);
// A string field: it ends at a comma or the end of the line; blanks before it are skipped.
std::string StringField(std::string_view line);

}  // namespace platform
