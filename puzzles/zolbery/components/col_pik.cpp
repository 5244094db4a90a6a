/*
 * Gives the common colour picker its second layout and adds a background colour, read and written
 * alongside the common properties.
 */
#include "zolbery/components/col_pik.h"

namespace zolbery {

namespace {

// Three bar and swatch columns, three degree boxes in one row beneath them, and two labels along
// the bottom, with "Selected Colour" left-aligned.
common::ColPik::Layout SecondLayout() {
  common::ColPik::Layout l;
  l.width = 2280;
  l.height = 1920;
  l.barLeft = {1320, 1657, 1995};
  l.swatchLeft = {1335, 1657, 1995};
  l.degree = {QRect(1320, 1380, 270, 210), QRect(1650, 1380, 285, 210), QRect(1995, 1380, 270, 210)};
  l.label1 = QRect(1335, 1680, 915, 195);
  l.label2 = QRect(60, 1680, 1245, 225);
  l.label2Text = "Selected Colour";
  l.label2Alignment = Qt::AlignLeft | Qt::AlignVCenter;
  l.background = ColPik::kDefaultBackColor;
  l.startColour = false;
  return l;
}

}  // namespace

ColPik::ColPik(QWidget* parent) : common::ColPik(parent, SecondLayout()) {}

void ColPik::SetBackColor(platform::Color New_BackColor) {
  SetBackground(New_BackColor);
  PropertyChanged();
}

void ColPik::ReadProperties(const platform::PropertyBag& bag) {
  common::ColPik::ReadProperties(bag);
  // This is read after the common properties. A missing "BackColor" entry falls back to
  // kDefaultBackColor.
  SetBackground(bag.Read<platform::Color>("BackColor", kDefaultBackColor));
}

void ColPik::WriteProperties(platform::PropertyBag& bag) const {
  common::ColPik::WriteProperties(bag);
  // The common properties are written first, then the background, in the same order ReadProperties
  // reads them.
  bag.Write<platform::Color>("BackColor", BackColor(), kDefaultBackColor);
}

}  // namespace zolbery
