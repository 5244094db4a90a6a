#include "platform/core/print_zone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(PrintZone, NumbersWithTheirLeadingBlankAndItemsInZones) {
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(-12), "-12");
  EXPECT_EQ(SingleText(1.0f), " 1");
  EXPECT_EQ(SingleText(0.8f), " .8");
  EXPECT_EQ(SingleText(-0.5f), "-.5");
  EXPECT_EQ(SingleText(1.5f), " 1.5");
  // Seven significant digits, as a single-precision number prints.
  EXPECT_EQ(SingleText(4990.0f / 4815.0f), " 1.036345");
  EXPECT_EQ(SingleText(0.05f), " .05");
  EXPECT_EQ(SingleText(-0.0f), " 0");
  // Items start at columns 1, 15, 29...; an item that runs into the next zone pushes the next one on.
  EXPECT_EQ(PrintZoneLine({" 1", " 16777215", " 0"}), " 1" + std::string(12, ' ') + " 16777215" + std::string(5, ' ') + " 0 ");
  EXPECT_EQ(PrintZoneLine({" 1234567890123", " 2"}), " 1234567890123" + std::string(14, ' ') + " 2 ");
}

TEST(PrintZone, FieldsSplitAtBlanksAndCommas) {
  EXPECT_EQ(NumberFields("  1 ,2   -3.5"), (std::vector<std::string>{"1", "2", "-3.5"}));
  EXPECT_TRUE(NumberFields("   ").empty());
  EXPECT_EQ(ParseNumberField(".8"), 0.8);
  EXPECT_EQ(ParseNumberField("+1E+2"), 100.0);
  for (const char* bad : {"", "-", "1x", "inf", "0x10", "1E", "."}) EXPECT_FALSE(ParseNumberField(bad)) << bad;
  EXPECT_EQ(StringField("  Liberation Sans, bold"), "Liberation Sans");
  EXPECT_EQ(StringField("default.col"), "default.col");
}

}  // namespace
}  // namespace platform
