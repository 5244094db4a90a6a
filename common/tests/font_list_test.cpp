#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QStringList>

#include <vector>

#include "common/font_list.h"

namespace common {
namespace {

TEST(FontList, AStoredNameFindsItsEntry) {
  const QStringList list = {"DejaVu Sans", "DejaVu Sans Mono", QFontInfo(QFont("Courier New")).family(), "Zeta"};
  struct Case {
    QString name;
    int index;
  };
  for (const Case& c : std::vector<Case>{{"dejavu s", 0},
                                         {"DEJAVU SANS M", 1},
                                         {"courier new", 2},
                                         {"no such font at all", -1},
                                         {"", -1}}) {
    EXPECT_EQ(FindFontEntry(list, c.name), c.index) << c.name.toStdString();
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
