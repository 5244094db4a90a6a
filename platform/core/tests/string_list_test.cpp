/*
 * Checks StringList: AddItem returns the index it used, appending unless given a position, or in
 * sorted place for a sorted list. An explicit position is taken as given, and one past the end
 * appends. Out-of-range removes fail and reads give an empty string.
 */
#include "platform/core/string_list.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(StringList, UnsortedKeepsInsertionOrder) {
  StringList l;
  EXPECT_EQ(l.AddItem("b"), 0);
  EXPECT_EQ(l.AddItem("a"), 1);
  l.AddItem("c", 1);
  EXPECT_EQ(l.Items(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(l.Find("a"), 2);
  EXPECT_EQ(l.Find("z"), -1);
}

TEST(StringList, SortedPlacesAddedItemsInOrderButNotExplicitInserts) {
  StringList l(true);
  l.AddItem("041207");
  l.AddItem("000049");
  l.AddItem("041203");
  EXPECT_EQ(l.Items(), (std::vector<std::string>{"000049", "041203", "041207"}));
  l.AddItem("999999", 0);  // an explicit position is not re-sorted
  EXPECT_EQ(l.List(0), "999999");
  // 041205 goes to 3, just after 041203, because 999999 now stands at 0.
  EXPECT_EQ(l.AddItem("041205"), 3);
}

TEST(StringList, OutOfRangeIndicesAreHarmless) {
  StringList l;
  l.AddItem("x");
  EXPECT_FALSE(l.RemoveItem(1));
  EXPECT_FALSE(l.RemoveItem(-1));
  EXPECT_EQ(l.List(5), "");
  l.AddItem("y", 99);
  EXPECT_EQ(l.List(1), "y");
  EXPECT_TRUE(l.RemoveItem(0));
  EXPECT_EQ(l.ListCount(), 1);
}

}  // namespace
}  // namespace platform
