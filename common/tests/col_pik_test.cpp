/*
 * Checks the colour-shading functions and the ColPik colour picker as a shown widget. The fixture
 * connects SelColor to a vector, so each test can compare the exact sequence of reported colours.
 * It reads the control back through its named child bars and labels and through a grab of its
 * pixels. Positions are given in twips and turned into pixels with Px, so the control's own layout
 * constants drive both the clicks and the pixel checks. ValueOf and MoveBar undo the bars'
 * top-is-255 orientation, so tests speak in colour parts.
 */
#include "common/col_pik.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <vector>

#include "common/colour_math.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace common {
namespace {

using platform::Color;
using platform::RGB;

int Px(int twips) { return platform::TwipsToPixels(twips); }

// ---- colour arithmetic ----

struct ShadeCase {
  Color clr;
  long percent;
  Color black;
  Color white;
};

TEST(ColourMath, ShadesRoundHalvesToEvenAndTranslateSystemColours) {
  const Color face = platform::SystemColorValue(platform::kButtonFace);       // 240,240,240
  const Color highlight = platform::SystemColorValue(platform::kHighlight);  // 0,120,215
  // Each case pins both shades at one percent on a 0..256 scale. For 200,100,50 at 128, the
  // blackness halves each part to 100,50,25, and the whiteness gives 255-55/2=227.5, 177.5 and
  // 152.5, which round to the even 228, 178 and 152. The face case expects 120, half of its 240,
  // so the shades work on a system colour's RGB.
  const std::vector<ShadeCase> cases = {
      {RGB(200, 100, 50), 128, RGB(100, 50, 25), RGB(228, 178, 152)},
      {RGB(200, 100, 50), 0, RGB(0, 0, 0), RGB(255, 255, 255)},
      {RGB(200, 100, 50), 256, RGB(200, 100, 50), RGB(200, 100, 50)},
      {RGB(1, 3, 5), 128, RGB(0, 2, 2), RGB(128, 129, 130)},  // 0.5, 1.5, 2.5 go to the even side
      {RGB(255, 1, 3), 1, RGB(1, 0, 0), RGB(255, 254, 254)},
      {RGB(255, 255, 255), 64, RGB(64, 64, 64), RGB(255, 255, 255)},
      {face, 128, RGB(120, 120, 120), RGB(248, 248, 248)},
      {highlight, 64, RGB(0, 30, 54), RGB(191, 221, 245)},
      {RGB(200, 100, 50), 512, RGB(255, 200, 100), RGB(145, 0, 0)},  // parts held within 0..255
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "clr " << c.clr << " percent " << c.percent);
    EXPECT_EQ(clrBlackness(c.clr, c.percent), c.black);
    EXPECT_EQ(clrWhiteness(c.clr, c.percent), c.white);
  }
}

// ---- the control ----

class ColPikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every SelColor emission is recorded in order. Tests clear sel before the action they check,
    // so earlier reports, such as those from SetSchemeColor, don't count.
    QObject::connect(&pik, &ColPik::SelColor, [this](Color c) { sel.push_back(c); });
    pik.show();
  }

  QScrollBar* Bar(const char* name) { return pik.findChild<QScrollBar*>(QString::fromLatin1(name)); }
  QLabel* Label(const QString& name) { return pik.findChild<QLabel*>(name); }
  static Color BackOf(const QLabel* label) { return platform::FromQColor(label->palette().color(QPalette::Window)); }
  // The bars show 255 at the top; the slider position counts from the top.
  static int ValueOf(const QScrollBar* bar) { return bar->maximum() - bar->value(); }
  // MoveBar(bar, 255) puts the slider at 0, the top; the control reacts to the value change as it
  // would to a drag.
  static void MoveBar(QScrollBar* bar, int value) { bar->setValue(bar->maximum() - value); }

  // Each call grabs afresh, so a pixel check always sees the drawing after the latest action.
  QImage Screen() { return pik.grab().toImage(); }
  Color ShownAt(QPoint p) { return platform::FromQColor(Screen().pixelColor(p)); }
  // The rectangle spans both strips from their left edge to the right end column and stops one
  // pixel above the light strip's bottom; comparing two grabs of it tells whether the strips were
  // redrawn.
  QImage Strips() {
    return Screen().copy(QRect(QPoint(Px(ColPik::kStripLeft), Px(ColPik::kDarkStripTop)),
                               QPoint(Px(ColPik::kStripLeft + 256), Px(ColPik::kLightStripBottom) - 1)));
  }
  // The pixel columns at both ends of the strips, and a row through each strip.
  static int StripLeftColumn() { return Px(ColPik::kStripLeft); }
  static int StripRightColumn() { return Px(ColPik::kStripLeft + 256); }
  static int DarkRow() { return (Px(ColPik::kDarkStripTop) + Px(ColPik::kDarkStripBottom)) / 2; }
  static int LightRow() { return (Px(ColPik::kLightStripTop) + Px(ColPik::kLightStripBottom)) / 2; }

  // Boxes sit four to a row. For n=9 the row is 3 and the column 2, so the point lies midway
  // between 75 and 130 twips across and between 480 and 680 twips down, each edge turned into
  // pixels on its own.
  static QPoint PaletteBox(int n) {
    const int r = n / 4 + 1;
    const int c = n % 4 + 1;
    return QPoint((Px(65 * c - 55) + Px(65 * c)) / 2, (Px(225 * r - 195) + Px(225 * r + 5)) / 2);
  }

  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(&pik, button, {}, p); }

  // Checks every view of one colour together: the scheme value, the swatch, the three bars, their
  // number labels and the three single-part swatches.
  void ExpectShowing(Color c) {
    EXPECT_EQ(pik.SchemeColor(), c);
    EXPECT_EQ(BackOf(Label(QStringLiteral("Label1"))), c);
    EXPECT_EQ(ValueOf(Bar("hsrRed")), platform::GetRed(c));
    EXPECT_EQ(ValueOf(Bar("hsrGreen")), platform::GetGreen(c));
    EXPECT_EQ(ValueOf(Bar("hsrBlue")), platform::GetBlue(c));
    EXPECT_EQ(Label(QStringLiteral("lblRedDegree"))->text(), QString::number(platform::GetRed(c)));
    EXPECT_EQ(Label(QStringLiteral("lblGreenDegree"))->text(), QString::number(platform::GetGreen(c)));
    EXPECT_EQ(Label(QStringLiteral("lblBlueDegree"))->text(), QString::number(platform::GetBlue(c)));
    EXPECT_EQ(BackOf(Label(QStringLiteral("PicRGB0"))), RGB(platform::GetRed(c), 0, 0));
    EXPECT_EQ(BackOf(Label(QStringLiteral("PicRGB1"))), RGB(0, platform::GetGreen(c), 0));
    EXPECT_EQ(BackOf(Label(QStringLiteral("PicRGB2"))), RGB(0, 0, platform::GetBlue(c)));
  }

  // Both strips drawn for c: the right ends show c itself; the left pixel column holds lines 0 to
  // 12 and shows the last of them.
  void ExpectStripsOf(Color c) {
    EXPECT_EQ(ShownAt({StripRightColumn(), DarkRow()}), c);
    EXPECT_EQ(ShownAt({StripRightColumn(), LightRow()}), c);
    EXPECT_EQ(ShownAt({StripLeftColumn(), DarkRow()}), clrBlackness(c, 12));
    EXPECT_EQ(ShownAt({StripLeftColumn(), LightRow()}), clrWhiteness(c, 12));
  }

  ColPik pik;
  std::vector<Color> sel;
};

// The control starts on QBColor(7) with its strips drawn for it, and palette box n shows
// QBColor(n).
TEST_F(ColPikTest, StartsWithLightGreyAndTheSixteenStandardColours) {
  ExpectShowing(platform::QBColor(7));
  ExpectStripsOf(platform::QBColor(7));
  for (int n = 0; n < 16; ++n) EXPECT_EQ(ShownAt(PaletteBox(n)), platform::QBColor(n)) << "box " << n;
  EXPECT_EQ(Label(QStringLiteral("Label2"))->text(), QStringLiteral("Selected"));
}

TEST_F(ColPikTest, ClickTakesTheColourDrawnUnderThePointer) {
  // The points are clicked in this order, so the strip points pick shades of whatever colour the
  // click before them took.
  const std::vector<QPoint> points = {
      PaletteBox(0),                               // black
      PaletteBox(15),                              // bright white
      PaletteBox(9),
      {StripRightColumn() - 4, DarkRow()},         // a shade of the colour just picked
      {StripLeftColumn() + 2, LightRow()},
      {Px(600), Px(300)},                          // the bare background
  };
  for (const QPoint p : points) {
    SCOPED_TRACE(::testing::Message() << "at " << p.x() << "," << p.y());
    // The expected colour is read from the screen before the click, since the click itself may
    // redraw the strips.
    const Color shown = ShownAt(p);
    sel.clear();
    // Box 9 is clicked with the right button to show that either button picks.
    Click(p, p == PaletteBox(9) ? Qt::RightButton : Qt::LeftButton);
    ASSERT_FALSE(sel.empty());
    EXPECT_EQ(sel.back(), shown);
    ExpectShowing(shown);
  }
  // The background point took the button-face colour and is still drawn in it after every pick.
  EXPECT_EQ(ShownAt({Px(600), Px(300)}), platform::TranslateColor(platform::SystemColorValue(platform::kButtonFace)));
}

TEST_F(ColPikTest, PaletteClickRedrawsTheStripsAndReportsEachBarOnTheWay) {
  // From light grey, 192 in each part, the bars move red, then green, then blue, which gives three
  // partial reports before the click's own.
  Click(PaletteBox(0));
  // Every bar that moves reports the colour composed so far, then the click reports the colour.
  EXPECT_EQ(sel, (std::vector<Color>{RGB(0, 192, 192), RGB(0, 0, 192), RGB(0, 0, 0), RGB(0, 0, 0)}));
  ExpectShowing(RGB(0, 0, 0));
  ExpectStripsOf(RGB(0, 0, 0));

  sel.clear();
  Click(PaletteBox(12));  // bright red: blue and green stay at 0
  // Going from black to 255,0,0 moves only the red bar, so there is one bar report and then the
  // click's.
  EXPECT_EQ(sel, (std::vector<Color>{RGB(255, 0, 0), RGB(255, 0, 0)}));
  ExpectStripsOf(RGB(255, 0, 0));

  // Pixel row 60 (900 twips) already counts as the strips, though the palette's last row is drawn
  // there: the colour is taken, the strips stay those of the colour before.
  ASSERT_EQ(Px(ColPik::kStripClickTop), 60);
  // One pixel above the click boundary still counts as the palette, so the white is taken and the
  // strips are redrawn for it.
  Click({PaletteBox(15).x(), Px(ColPik::kStripClickTop) - 1});
  ExpectShowing(RGB(255, 255, 255));
  ExpectStripsOf(RGB(255, 255, 255));
  Click(PaletteBox(12));
  // At the boundary row the pixel is still the palette's white, but the click counts as on the
  // strips, which stay red.
  Click({PaletteBox(15).x(), Px(ColPik::kStripClickTop)});
  ExpectShowing(RGB(255, 255, 255));
  ExpectStripsOf(RGB(255, 0, 0));
}

TEST_F(ColPikTest, ClickOnTheStripsKeepsThemUntilTheNextChange) {
  // The checks below take QBColor(12) as 255,0,0.
  pik.SetSchemeColor(platform::QBColor(12));
  const QImage before = Strips();
  sel.clear();

  // The left column of the light strip holds the 12-percent whiteness of red. Picking it changes
  // the scheme colour but leaves the strips' pixels unchanged.
  Click({StripLeftColumn(), LightRow()});
  const Color picked = clrWhiteness(RGB(255, 0, 0), 12);
  ASSERT_FALSE(sel.empty());
  EXPECT_EQ(sel.back(), picked);
  ExpectShowing(picked);
  EXPECT_EQ(Strips(), before);

  Click({StripRightColumn(), DarkRow()});  // back to the colour itself
  ExpectShowing(RGB(255, 0, 0));
  EXPECT_EQ(Strips(), before);

  // A bar move redraws them again.
  MoveBar(Bar("hsrBlue"), 255);
  ExpectStripsOf(RGB(255, 0, 255));
}

TEST_F(ColPikTest, ClicksThatPointAtNoSurfacePickNothing) {
  // On the current-colour swatch, a value label and the "Selected" caption.
  for (const char* name : {"Label1", "lblGreenDegree", "Label2", "PicRGB1"}) {
    const QLabel* label = Label(QString::fromLatin1(name));
    // A click at each label's centre lands on the label rather than on a drawn surface, so no
    // colour is reported.
    Click(label->geometry().center());
  }
  // Pressed on the palette, released off the control.
  QTest::mousePress(&pik, Qt::LeftButton, {}, PaletteBox(0));
  // The release lands 20 pixels right of the control, so the press alone picks nothing.
  QTest::mouseRelease(&pik, Qt::LeftButton, {}, QPoint(pik.width() + 20, 5));
  EXPECT_TRUE(sel.empty());
  ExpectShowing(platform::QBColor(7));
}

TEST_F(ColPikTest, BarsRunFrom255AtTheTopAndMakeTheColour) {
  pik.SetSchemeColor(RGB(255, 255, 0));
  sel.clear();

  // Green at 128 over 255,255,0 gives a single report, the packed value of the 255,128,0 that the
  // next line expects shown.
  MoveBar(Bar("hsrGreen"), 128);
  EXPECT_EQ(sel, std::vector<Color>{33023});
  ExpectShowing(RGB(255, 128, 0));
  ExpectStripsOf(RGB(255, 128, 0));

  // The arrow at the foot of a bar lowers its part; End takes it to 0.
  QScrollBar* red = Bar("hsrRed");
  sel.clear();
  // Three pixels above the bar's bottom edge is inside its lower arrow, whose single step lowers
  // red from 255 to 254.
  QTest::mouseClick(red, Qt::LeftButton, {}, QPoint(red->width() / 2, red->height() - 3));
  EXPECT_EQ(sel, std::vector<Color>{RGB(254, 128, 0)});
  // End puts the slider at its maximum, which ValueOf reads as 0.
  QTest::keyClick(red, Qt::Key_End);
  EXPECT_EQ(sel.back(), RGB(0, 128, 0));
  ExpectShowing(RGB(0, 128, 0));
}

TEST_F(ColPikTest, SchemeColorShowsTheRgbOfASystemColourAndSkipsAnUnchangedOne) {
  // The highlight system colour is taken as its RGB, 0,120,215. From grey 192, the red, green and
  // blue bars each report once, with no further report after them.
  pik.SetSchemeColor(platform::SystemColorValue(platform::kHighlight));
  const Color rgb = RGB(0, 120, 215);
  EXPECT_EQ(sel, (std::vector<Color>{RGB(0, 192, 192), RGB(0, 120, 192), rgb}));
  ExpectShowing(rgb);
  ExpectStripsOf(rgb);

  sel.clear();
  // Setting the colour already shown moves no bar and reports nothing.
  pik.SetSchemeColor(rgb);
  EXPECT_TRUE(sel.empty());
  ExpectShowing(rgb);
}

TEST_F(ColPikTest, ResizingKeepsTheColourAndTheDrawing) {
  pik.SetSchemeColor(RGB(10, 20, 30));
  const QImage strips = Strips();
  sel.clear();
  // Growing by 40 pixels each way and letting the resize events run must neither report a colour
  // nor change the strips' pixels.
  pik.resize(pik.width() + 40, pik.height() + 40);
  QCoreApplication::processEvents();
  EXPECT_TRUE(sel.empty());
  ExpectShowing(RGB(10, 20, 30));
  EXPECT_EQ(Strips(), strips);
}

TEST_F(ColPikTest, DisabledControlIgnoresClicksAndIsSavedWithTheHost) {
  platform::PropertyBag bag;
  // A fresh control writes no properties and is not marked changed.
  pik.WriteProperties(bag);
  EXPECT_EQ(bag.Size(), 0u);
  EXPECT_FALSE(pik.PropertiesChanged());

  // Disabling marks the properties changed. Clicks on the palette and on a bar arrow then report
  // nothing, and the colour stays grey.
  pik.SetEnabled(false);
  EXPECT_FALSE(pik.Enabled());
  EXPECT_TRUE(pik.PropertiesChanged());
  Click(PaletteBox(0));
  QScrollBar* red = Bar("hsrRed");
  QTest::mouseClick(red, Qt::LeftButton, {}, QPoint(red->width() / 2, red->height() - 3));
  EXPECT_TRUE(sel.empty());
  ExpectShowing(platform::QBColor(7));

  pik.WriteProperties(bag);
  // Read's second argument is the fallback, so reading back false shows the key was written.
  EXPECT_FALSE(bag.Read<bool>("Enabled", true));

  ColPik loaded;
  // Loading the bag restores the disabled state without marking the control changed; an empty bag
  // gives back the default, enabled.
  loaded.ReadProperties(bag);
  EXPECT_FALSE(loaded.Enabled());
  EXPECT_FALSE(loaded.PropertiesChanged());
  loaded.ReadProperties(platform::PropertyBag{});
  EXPECT_TRUE(loaded.Enabled());

  pik.SetEnabled(true);
  // Once enabled again, the same palette click picks black.
  Click(PaletteBox(0));
  EXPECT_EQ(sel.back(), RGB(0, 0, 0));
}

}  // namespace
}  // namespace common
