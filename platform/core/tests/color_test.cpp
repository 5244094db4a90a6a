/*
 * Checks the colour helpers: RGB packs red into the lowest byte, QBColor maps palette indexes to
 * fixed colours, and TranslateColor turns system colour values into fixed RGB values while passing
 * plain colours through.
 */
#include "platform/core/color.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Color, RgbPacksRedLowest) {
  // 1 + 512 + 196608 = 197121: red, green and blue fill the first, second and third bytes.
  EXPECT_EQ(RGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(GetRed(RGB(200, 100, 50)), 200);
  EXPECT_EQ(GetGreen(RGB(200, 100, 50)), 100);
  EXPECT_EQ(GetBlue(RGB(200, 100, 50)), 50);
}

TEST(Color, StandardPalette) {
  EXPECT_EQ(QBColor(0), RGB(0, 0, 0));
  EXPECT_EQ(QBColor(2), RGB(0, 128, 0));
  EXPECT_EQ(QBColor(4), RGB(128, 0, 0));
  EXPECT_EQ(QBColor(10), RGB(0, 255, 0));
  EXPECT_EQ(QBColor(12), RGB(255, 0, 0));
  EXPECT_EQ(QBColor(15), RGB(255, 255, 255));
  // Indexes outside the palette, above or below, give 0.
  EXPECT_EQ(QBColor(16), 0);
  EXPECT_EQ(QBColor(-1), 0);
}

TEST(Color, SystemColoursTranslateThroughTheFixedTable) {
  EXPECT_TRUE(IsSystemColor(SystemColorValue(kButtonFace)));
  EXPECT_FALSE(IsSystemColor(RGB(255, 255, 255)));
  EXPECT_EQ(TranslateColor(SystemColorValue(kButtonFace)), RGB(240, 240, 240));
  EXPECT_EQ(TranslateColor(SystemColorValue(kWindow)), RGB(255, 255, 255));
  EXPECT_EQ(TranslateColor(SystemColorValue(kButtonText)), RGB(0, 0, 0));
  EXPECT_EQ(TranslateColor(RGB(12, 34, 56)), RGB(12, 34, 56));
  // An unknown system colour index and a negative value both translate to 0.
  EXPECT_EQ(TranslateColor(SystemColorValue(200)), 0);
  EXPECT_EQ(TranslateColor(-5), 0);
}

}  // namespace
}  // namespace platform
