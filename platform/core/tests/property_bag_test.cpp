#include "platform/core/property_bag.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PropertyBag, AbsentKeyGivesTheDefaultAndDefaultsAreNotWritten) {
  PropertyBag bag;
  EXPECT_EQ(bag.Read<long>("BackColor", 123), 123);
  bag.Write<long>("BackColor", 123, 123);
  EXPECT_FALSE(bag.Contains("BackColor"));
  bag.Write<long>("BackColor", 5, 123);
  EXPECT_EQ(bag.Read<long>("BackColor", 123), 5);
  bag.Write<long>("BackColor", 123, 123);  // back to the default removes it
  EXPECT_FALSE(bag.Contains("BackColor"));
}

TEST(PropertyBag, KeepsEachTypeApart) {
  PropertyBag bag;
  bag.Write<std::string>("Caption", "OK", "");
  bag.Write<bool>("Enabled", false, true);
  bag.Write<double>("FontSize", 9.75, 8.25);
  EXPECT_EQ(bag.Read<std::string>("Caption", ""), "OK");
  EXPECT_FALSE(bag.Read<bool>("Enabled", true));
  EXPECT_DOUBLE_EQ(bag.Read<double>("FontSize", 8.25), 9.75);
  // A key read as another type than it was written falls back to the default.
  EXPECT_EQ(bag.Read<long>("Caption", 7), 7);
  EXPECT_EQ(bag.Size(), 3u);
}

}  // namespace
}  // namespace platform
