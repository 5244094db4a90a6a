/*
 * Checks that ShownValue shortens a value longer than maxChars by keeping its start and end around
 * an ellipsis, counting UTF-8 characters rather than bytes, and that its default length keeps a
 * message short.
 */
#include "platform/core/shown_value.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ShownValue, ALongValueKeepsItsBeginningAndEndAndNoCharacterIsSplit) {
  const struct {
    std::string value;
    std::size_t maxChars;
    std::string shown;
  } cases[] = {
      {"ocean", 5, "ocean"},
      {"", 5, ""},
      {"abcdefgh", 5, "ab\u2026gh"},
      {"abcdefgh", 6, "abc\u2026gh"},
      {"\u00e9t\u00e9 \u00e9t\u00e9", 5, "\u00e9t\u2026t\u00e9"},  // two bytes to a character
      {"a\U0001F600b\U0001F600cdefg\U0001F600", 5, "a\U0001F600\u2026g\U0001F600"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownValue(c.value, c.maxChars), c.shown) << c.value;

  const std::string name(20'000, 's');
  const std::string message = "Color Scheme: " + ShownValue(name) + " not found";
  EXPECT_EQ(message.substr(message.size() - 10), " not found");
  EXPECT_LT(message.size(), 120u);
}

}  // namespace
}  // namespace platform
