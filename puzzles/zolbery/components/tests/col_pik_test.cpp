/*
 * Tests of the ColPik colour picker that check painted pixels, its child label and property
 * saving. PixelAt grabs the whole widget as an image and reads one pixel at a point given in
 * twips. The scheme colour strips appear only after SetSchemeColor. A new back colour must repaint
 * everything around the palette and strips while leaving the strips' pixels as they were.
 */
#include "zolbery/components/col_pik.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace zolbery {
namespace {

using platform::RGB;

// Each call grabs a fresh image, so a check sees the painting at that moment. Coordinates are in
// twips and go through the same TwipsToPixels conversion as the layout constants.
QColor PixelAt(ColPik& picker, int xTwips, int yTwips) {
  return picker.grab().toImage().pixelColor(platform::TwipsToPixels(xTwips), platform::TwipsToPixels(yTwips));
}

TEST(ZolberyColPik, StartsOnLightRedWithThePaletteAndNoColour) {
  ColPik picker;
  const QColor lightRed = platform::ToQColor(ColPik::kDefaultBackColor);
  EXPECT_EQ(lightRed, QColor(255, 192, 192));
  EXPECT_EQ(PixelAt(picker, 5, 5), lightRed);
  EXPECT_EQ(PixelAt(picker, 30, 100), QColor(0, 0, 0)) << "palette box 0";
  EXPECT_EQ(PixelAt(picker, 100, 1050), lightRed) << "no strips before a colour is set";
  auto* label2 = picker.findChild<QLabel*>("Label2");
  ASSERT_NE(label2, nullptr);
  EXPECT_EQ(label2->text(), "Selected Colour");
  EXPECT_EQ(label2->palette().color(QPalette::Window), lightRed);
}

TEST(ZolberyColPik, NewBackColorRepaintsAroundThePaletteAndKeepsTheColourShown) {
  ColPik picker;
  // The strip pixel is read before the back colour changes, so the check at the end can prove that
  // SetBackColor left it alone.
  picker.SetSchemeColor(RGB(200, 100, 50));
  const QColor strip = PixelAt(picker, 260, 1050);
  // The flag is cleared here, so PropertiesChanged afterwards can only come from SetBackColor.
  picker.ClearPropertiesChanged();
  picker.SetBackColor(RGB(0, 128, 0));
  EXPECT_TRUE(picker.PropertiesChanged());
  EXPECT_EQ(PixelAt(picker, 5, 5), QColor(0, 128, 0));
  EXPECT_EQ(PixelAt(picker, 30, 100), QColor(0, 0, 0));
  EXPECT_EQ(PixelAt(picker, 260, 1050), strip);
  EXPECT_EQ(picker.findChild<QLabel*>("Label2")->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(picker.SchemeColor(), RGB(200, 100, 50));
}

// Only the strips keep their pixels when the back colour changes: the place of strips not yet
// drawn and the gap between the two strips take the new colour, and no line of the design colour
// is left between them.
TEST(ZolberyColPik, NewBackColorReachesEverythingButTheStrips) {
  ColPik picker;
  picker.SetBackColor(RGB(0, 128, 0));
  EXPECT_EQ(PixelAt(picker, 100, 1050), QColor(0, 128, 0)) << "where the dark strip goes";
  EXPECT_EQ(PixelAt(picker, 100, 1250), QColor(0, 128, 0)) << "where the light strip goes";

  picker.SetSchemeColor(RGB(200, 100, 50));
  const QColor dark = PixelAt(picker, 260, 1050);
  const QColor light = PixelAt(picker, 260, 1250);
  picker.SetBackColor(RGB(0, 0, 128));
  const QImage shown = picker.grab().toImage();
  const int gapRow = platform::TwipsToPixels(ColPik::kDarkStripBottom);
  // The dark strip's bottom row lies directly above the light strip's top row, so gapRow is the
  // single row between the two strips. If rounding moved them apart, the loop would scan the wrong
  // row.
  ASSERT_EQ(gapRow + 1, platform::TwipsToPixels(ColPik::kLightStripTop));
  // The scan runs from the left edge to kStripLeft + 256 twips, which covers the margin and the
  // strips' span on that row.
  for (int x = 0; x <= platform::TwipsToPixels(ColPik::kStripLeft + 256); ++x) {
    EXPECT_EQ(shown.pixelColor(x, gapRow), QColor(0, 0, 128)) << x;
  }
  EXPECT_EQ(PixelAt(picker, 260, 1050), dark);
  EXPECT_EQ(PixelAt(picker, 260, 1250), light);
}

TEST(ZolberyColPik, SavesItsBackColorUnlessItIsTheDefault) {
  ColPik picker;
  platform::PropertyBag bag;
  picker.WriteProperties(bag);
  // A fresh picker still has the default back colour and writes nothing. The same bag then
  // receives the changed colour, which a new picker reads back.
  EXPECT_EQ(bag.Size(), 0u);
  picker.SetBackColor(RGB(1, 2, 3));
  picker.WriteProperties(bag);
  ColPik restored;
  restored.ReadProperties(bag);
  EXPECT_EQ(restored.BackColor(), RGB(1, 2, 3));
}

}  // namespace
}  // namespace zolbery
