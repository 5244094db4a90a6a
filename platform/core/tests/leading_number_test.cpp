#include "platform/core/leading_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

struct Case {
  const char* text;
  std::optional<double> value;
  std::size_t end;
};

TEST(LeadingNumber, ReadsTheNumberAtTheFrontAndIgnoresTheRest) {
  const Case cases[] = {
      {"7", 7, 1},
      {"  7.0", 7, 5},
      {"\t-12abc", -12, 4},
      {"+3", 3, 2},
      {".5", 0.5, 2},
      {"7.", 7, 2},
      {"-.25x", -0.25, 4},
      {" 1E+2 rest", 100, 5},
      {"2e-1", 0.2, 4},
      {"2E", 2, 1},        // an exponent without digits is not taken
      {"2e+x", 2, 1},
      {"12,5", 12, 2},     // a comma is no decimal point
      {"3 4", 3, 1},       // the number ends at the first blank after it
      {"0x10", 0, 1},      // no hex
      {"1e-400", 0, 6},    // too small for a double: 0
      {"", std::nullopt, 0},
      {"   ", std::nullopt, 0},
      {"-", std::nullopt, 0},
      {".", std::nullopt, 0},
      {"+.e5", std::nullopt, 0},
      {"abc 5", std::nullopt, 0},
      {"inf", std::nullopt, 0},
      {"nan", std::nullopt, 0},
      {"\n5", std::nullopt, 0},   // only spaces and tabs are skipped
      {"1e400", std::nullopt, 0}, // too large for a double
      {"-1e999", std::nullopt, 0},
      {"0.000e99999", 0, 11},
  };
  for (const Case& c : cases) {
    const std::optional<LeadingNumber> n = ReadLeadingNumber(c.text);
    ASSERT_EQ(n.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (!n) {
      EXPECT_EQ(LeadingValue(c.text), 0) << c.text;
      continue;
    }
    EXPECT_DOUBLE_EQ(n->value, *c.value) << c.text;
    EXPECT_EQ(n->end, c.end) << c.text;
    EXPECT_DOUBLE_EQ(LeadingValue(c.text), *c.value) << c.text;
  }
  // A run of digits longer than any whole type still reads.
  EXPECT_DOUBLE_EQ(LeadingValue(std::string(30, '9')), 1e30);
  // Too large or too small by the number's own size, whatever the sign of its exponent.
  EXPECT_FALSE(ReadLeadingNumber("1" + std::string(400, '0') + "e-1"));
  EXPECT_FALSE(ReadLeadingNumber("0.0001e400"));
  EXPECT_FALSE(ReadLeadingNumber("1e99999999999999999999"));
  EXPECT_DOUBLE_EQ(LeadingValue("0." + std::string(400, '0') + "1e10"), 0);
  EXPECT_DOUBLE_EQ(LeadingValue("1000e-400"), 0);
  EXPECT_DOUBLE_EQ(LeadingValue("1e-99999999999999999999"), 0);
}

}  // namespace
}  // namespace platform
