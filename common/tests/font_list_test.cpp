#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include <vector>

#include "common/font_list.h"

namespace common {
namespace {

// "Courier New" is not installed but served by a family under another name, which is listed: only
// FindFontEntry goes on to that family.
TEST(FontList, AStoredNameFindsItsEntry) {
  const QStringList list = {"DejaVu Sans", "DejaVu Sans Mono", QFontInfo(QFont("Courier New")).family(), "Zeta"};
  ASSERT_NE(list[2], "Courier New");
  struct Case {
    QString name;
    int index;
    int listedIndex;
  };
  for (const Case& c : std::vector<Case>{{"dejavu s", 0, 0},
                                         {"DEJAVU SANS M", 1, 1},
                                         {"courier new", 2, -1},
                                         {"no such font at all", -1, -1},
                                         {"", -1, -1}}) {
    EXPECT_EQ(FindFontEntry(list, c.name), c.index) << c.name.toStdString();
    EXPECT_EQ(FindListedFontEntry(list, c.name), c.listedIndex) << c.name.toStdString();
  }
}

TEST(FontList, AStoredFontNameSelectsItsOwnFamilyBeforeALongerOne) {
  const QStringList fonts = {"Arial Black", "Arial", "Courier New"};
  EXPECT_EQ(FindFontEntry(fonts, "Arial"), 1);
  EXPECT_EQ(FindFontEntry(fonts, "arial"), 1);
  EXPECT_EQ(FindFontEntry(fonts, "Arial B"), 0);
  EXPECT_EQ(FindFontEntry(fonts, "Cour"), 2);
}

}  // namespace
}  // namespace common
