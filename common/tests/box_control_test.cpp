/*
 * Tests BoxControl, a drawn button that raises MouseDown and MouseUp. BoxControlTest sends real
 * mouse events to a host window and records each signal with its button code, shift code and
 * position in twips (15 per pixel). BoxControlFaceTest reads pixels of the cached Face pixmap to
 * check the borders, caption, picture and redraws. The BoxControlProperties tests read and write a
 * PropertyBag to check defaults, what gets stored and round trips.
 */
#include "common/box_control.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/qt_color.h"

namespace common {
namespace {

// One raised signal with its arguments. The defaulted == lets whole sequences be compared as
// vectors.
struct Raised {
  std::string event;
  int button;
  int shift;
  float x;
  float y;
  bool operator==(const Raised&) const = default;
};

// Lets gtest print raised events readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Raised& r) {
  return out << r.event << "(" << r.button << ", " << r.shift << ", " << r.x << ", " << r.y << ")";
}

// A host window with one button at (20, 20), 90 by 30 pixels, driven through the window system
// the way a player's mouse drives it.
class BoxControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(240, 120);
    // Owned by host through its parent, so it is destroyed with the fixture.
    button = new BoxControl(&host);
    button->setGeometry(20, 20, 90, 30);
    button->SetCaption("Close");
    Listen();
    host.show();
    // Events sent before the window is exposed might not reach the button.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  }

  void Listen() {
    QObject::connect(button, &BoxControl::MouseDown, [this](int b, int s, float x, float y) {
      raised.push_back({"MouseDown", b, s, x, y});
    });
    QObject::connect(button, &BoxControl::MouseUp, [this](int b, int s, float x, float y) {
      raised.push_back({"MouseUp", b, s, x, y});
    });
  }

  // Positions are in the button's pixels; the events go to the host window.
  QWindow* window() { return host.windowHandle(); }
  // Converts a point in the button's pixels to host coordinates. Negative or large values fall
  // outside the button, which the release cases rely on.
  QPoint at(int x, int y) const { return button->mapTo(&host, QPoint(x, y)); }
  void press(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers mods = {}) {
    // Sent to the QWindow rather than the widget, so Qt routes them as real input, including the
    // mouse grab a press starts.
    QTest::mousePress(window(), b, mods, at(p.x(), p.y()));
  }
  void release(Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseRelease(window(), b, mods, at(p.x(), p.y()));
  }

  // Pixel comparisons need an image; the pixmap itself is the cached face.
  QImage face() const { return button->Face().toImage(); }

  QWidget host;
  BoxControl* button = nullptr;
  std::vector<Raised> raised;
};

TEST_F(BoxControlTest, PressShowsTheSunkenBorderAndReleaseRaisesTheClickWithTwipsAndShiftState) {
  const QImage before = face();
  // (10, 4) pixels become (150, 60) twips, and Shift plus Control gives shift code 3.
  press(Qt::LeftButton, {10, 4}, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(button->BorderStyle(), BoxControl::kSunkenBorder);
  EXPECT_NE(face(), before);
  // The top-left corner now shows the border's shadow instead of the white line.
  EXPECT_EQ(face().pixelColor(0, 0), platform::ToQColor(platform::SystemColorValue(platform::kButtonShadow)));

  release(Qt::LeftButton, {12, 5}, Qt::AltModifier);
  EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
  // Releasing restores exactly the raised face.
  EXPECT_EQ(face(), before);
  // (12, 5) becomes (180, 75). The release reports Alt as 4, taken from the release's own
  // modifiers, not from those held at the press.
  EXPECT_EQ(raised, (std::vector<Raised>{{"MouseDown", 1, 3, 150, 60}, {"MouseUp", 1, 4, 180, 75}}));
}

TEST_F(BoxControlTest, AnyButtonReleasedAnywhereAfterAPressOnTheButtonRaisesMouseUp) {
  struct Case {
    Qt::MouseButton button;
    int code;
    QPoint release_at;
  };
  // Left, right and middle buttons raise codes 1, 2 and 4.
  const Case cases[] = {
      {Qt::LeftButton, 1, {200, 80}},   // on the host window, away from the button
      {Qt::RightButton, 2, {45, 15}},   // inside
      {Qt::RightButton, 2, {-15, -10}}, // above and left of it
      {Qt::MiddleButton, 4, {100, 20}}, // just right of it
  };
  for (const Case& c : cases) {
    raised.clear();
    press(c.button, {45, 15});
    release(c.button, c.release_at);
    // The press at (45, 15) is always (675, 225) twips. Release points are scaled by 15, including
    // negative ones, so (-15, -10) gives (-225, -150). A release outside still raises MouseUp
    // because the press grabbed the mouse.
    EXPECT_EQ(raised, (std::vector<Raised>{{"MouseDown", c.code, 0, 675, 225},
                                           {"MouseUp", c.code, 0, c.release_at.x() * 15.0f, c.release_at.y() * 15.0f}}))
        << "button " << c.code << " released at " << c.release_at.x() << "," << c.release_at.y();
    EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
  }
}

TEST_F(BoxControlTest, APressElsewhereReleasedOnTheButtonRaisesNothing) {
  // (200, 90) is in host coordinates, clear of the button, so the button never saw the press.
  QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(200, 90));
  QTest::mouseRelease(window(), Qt::LeftButton, {}, at(45, 15));
  EXPECT_TRUE(raised.empty());
}

// Each button raises its own MouseDown and MouseUp, and the border stays sunken while any button
// is still held.
TEST_F(BoxControlTest, TwoButtonsHeldStaySunkenUntilBothAreReleasedAndEachRaisesItsOwnEvents) {
  press(Qt::LeftButton, {10, 10});
  press(Qt::RightButton, {10, 10});
  release(Qt::LeftButton, {10, 10});
  EXPECT_EQ(button->BorderStyle(), BoxControl::kSunkenBorder);
  release(Qt::RightButton, {10, 10});
  EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
  ASSERT_EQ(raised.size(), 4u);
  // Entries 0 and 1 are the two MouseDowns; the MouseUps follow in release order.
  EXPECT_EQ(raised[2].event, "MouseUp");
  EXPECT_EQ(raised[2].button, 1);
  EXPECT_EQ(raised[3].event, "MouseUp");
  EXPECT_EQ(raised[3].button, 2);
}

TEST_F(BoxControlTest, ADoubleClickIsTwoClicksAndNoMore) {
  // Only the press and release pairs of the double click raise signals; the double-click event
  // itself adds nothing.
  QTest::mouseDClick(window(), Qt::LeftButton, {}, at(45, 15));
  const std::vector<std::string> expected = {"MouseDown", "MouseUp", "MouseDown", "MouseUp"};
  std::vector<std::string> events;
  for (const Raised& r : raised) events.push_back(r.event);
  EXPECT_EQ(events, expected);
  EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
}

TEST_F(BoxControlTest, ADisabledButtonLooksTheSameAndRaisesNothing) {
  // cacheKey changes whenever the pixmap is redrawn, so an equal key proves no redraw happened.
  const qint64 key = button->Face().cacheKey();
  button->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  // Enabled counts as a stored property even though it does not change the face.
  EXPECT_TRUE(button->PropertiesChanged());
  EXPECT_EQ(button->Face().cacheKey(), key) << "changing Enabled must not redraw";

  press(Qt::LeftButton, {45, 15});
  EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
  release(Qt::LeftButton, {45, 15});
  // Double clicks are ignored too while disabled.
  QTest::mouseDClick(window(), Qt::LeftButton, {}, at(45, 15));
  EXPECT_TRUE(raised.empty());

  button->SetEnabled(true);
  // Once enabled again, one click raises its MouseDown and MouseUp.
  QTest::mouseClick(window(), Qt::LeftButton, {}, at(45, 15));
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(BoxControlTest, DisablingDuringAPressEndsItWithoutAClick) {
  press(Qt::LeftButton, {45, 15});
  // Disabling mid-press raises the border at once, and the later release raises no MouseUp.
  button->SetEnabled(false);
  EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
  release(Qt::LeftButton, {45, 15});
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].event, "MouseDown");
}

TEST_F(BoxControlTest, AHostThatHidesItsWindowOnTheClickLeavesTheButtonRaised) {
  // The MouseUp handler hides the host. The button must still have left the sunken state, even
  // though the hidden window sees nothing more.
  QObject::connect(button, &BoxControl::MouseUp, &host, &QWidget::hide);
  QTest::mouseClick(window(), Qt::LeftButton, {}, at(45, 15));
  EXPECT_FALSE(host.isVisible());
  EXPECT_EQ(button->BorderStyle(), BoxControl::kNoBorder);
}

// The face, drawn from the properties into the kept image.
class BoxControlFaceTest : public ::testing::Test {
 protected:
  // Blue and yellow stand apart from the white and black border lines, so each pixel's source is
  // clear.
  BoxControlFaceTest() {
    button.resize(90, 30);
    button.SetBackColor(platform::RGB(0, 0, 200));
    button.SetForeColor(platform::RGB(255, 255, 0));
  }
  static int Count(const QImage& image, const QColor& colour, QRect area) {
    // The area is inclusive of right() and bottom(), so {x, y, w, h} counts exactly w times h
    // pixels.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }
  // Text is smoothed, so its pixels are counted by being mostly the fore colour.
  static int CountText(const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Smoothed yellow keeps high red and green with little blue; these thresholds accept its
        // edge pixels and reject the blue back.
        n += c.red() > 160 && c.green() > 160 && c.blue() < 100;
      }
    return n;
  }
  BoxControl button;
  const QColor back{0, 0, 200};
  const QColor fore{255, 255, 0};
  const QColor white{255, 255, 255};
  const QColor black{0, 0, 0};
};

TEST_F(BoxControlFaceTest, EmptyCaptionGivesTheBackColourAndTheTwoPairsOfLines) {
  const QImage face = button.Face().toImage();
  ASSERT_EQ(face.size(), QSize(90, 30));
  // White along the top and left edge.
  EXPECT_EQ(Count(face, white, {0, 0, 90, 1}), 90);
  EXPECT_EQ(Count(face, white, {0, 0, 1, 30}), 30);
  // Black in the last column and row, from the second pixel to the one before the corner.
  EXPECT_EQ(Count(face, black, {89, 1, 1, 28}), 28);
  EXPECT_EQ(Count(face, black, {1, 29, 88, 1}), 88);
  // Everything inside the lines is the back colour.
  EXPECT_EQ(Count(face, back, {1, 1, 88, 28}), 88 * 28);
}

TEST_F(BoxControlFaceTest, CaptionIsCentredInTheForeColourAndClippedWhenTooWide) {
  button.SetFont(QFont("Arial"));
  button.SetFontSize(8.25f);
  button.SetCaption("OK");
  const QImage face = button.Face().toImage();
  int left = 90, right = -1, top = 30, bottom = -1;
  // The caption's bounding box is taken from every non-back pixel inside the border lines.
  for (int y = 1; y < 29; ++y)
    for (int x = 1; x < 89; ++x)
      if (face.pixelColor(x, y) != back) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left) << "no caption drawn";
  // The caption's centre lies within a few pixels of the face centre (45, 15); glyph shapes keep
  // it from being exact.
  EXPECT_NEAR((left + right) / 2.0, 45, 2.5);
  EXPECT_NEAR((top + bottom) / 2.0, 15, 3);
  EXPECT_GT(CountText(face, {left, top, right - left + 1, bottom - top + 1}), 5);

  button.SetCaption(QString(40, QChar('W')));
  const QImage wide = button.Face().toImage();
  // Forty W's are far wider than 90 pixels. Centred, the text runs past both sides and is clipped
  // at the face edge.
  EXPECT_GT(CountText(wide, {1, 1, 4, 28}), 0) << "a long caption fills the face to its edges";
  EXPECT_EQ(Count(wide, white, {0, 0, 90, 1}), 90) << "the lines are drawn over it";
}

TEST_F(BoxControlFaceTest, EveryDrawingPropertyRedrawsAndSettingTheSameCaptionRedrawsToo) {
  button.SetCaption("Undo");
  qint64 key = button.Face().cacheKey();
  // Reports whether the face changed since the last check and remembers the new key.
  auto redrew = [&] {
    const bool changed = button.Face().cacheKey() != key;
    key = button.Face().cacheKey();
    return changed;
  };
  // Setting the caption it already has still redraws.
  button.SetCaption("Undo");
  EXPECT_TRUE(redrew());
  button.SetFontBold(true);
  EXPECT_TRUE(redrew());
  button.SetFontItalic(true);
  EXPECT_TRUE(redrew());
  button.SetFontSize(12);
  EXPECT_TRUE(redrew());
  button.SetForeColor(platform::RGB(1, 2, 3));
  EXPECT_TRUE(redrew());
  button.SetBackColor(platform::SystemColorValue(platform::kButtonFace));
  EXPECT_TRUE(redrew());
  // The system button-face colour draws as (240, 240, 240) here.
  EXPECT_EQ(button.Face().toImage().pixelColor(40, 3), QColor(240, 240, 240));
  button.show();  // a hidden widget takes its new size only when shown
  // Showing may itself redraw, so the key is taken afresh before the resize.
  key = button.Face().cacheKey();
  button.resize(120, 40);
  EXPECT_TRUE(redrew());
  EXPECT_EQ(button.Face().size(), QSize(120, 40));
  EXPECT_TRUE(button.FontBold());
  EXPECT_TRUE(button.FontItalic());
  EXPECT_EQ(button.Font().pointSizeF(), 12);
}

TEST_F(BoxControlFaceTest, PictureIsPaintedAtItsNaturalSizeNearTheCentreOverTheCaption) {
  QPixmap picture(16, 16);
  picture.fill(Qt::red);
  button.SetCaption("XXXXXXXXXXXXXXXX");
  button.SetPicture(picture);
  const QImage face = button.Face().toImage();
  // 16 pixels are 423 hundredths of a millimetre; x = (1350 - 211.5) / 2 - 24 = 545.25 twips,
  // y = (450 - 211.5) / 2 - 24 = 95.25 twips.
  const QRect expected(36, 6, 16, 16);
  // All 256 pixels of the expected square are red and there are no others on the face, so the
  // picture is drawn once, unscaled, on top of the caption.
  EXPECT_EQ(Count(face, Qt::red, expected), 256);
  EXPECT_EQ(Count(face, Qt::red, face.rect()), 256);
  EXPECT_FALSE(button.Picture().isNull());
}

TEST_F(BoxControlFaceTest, FontSizesInPointsBecomePixelSizesAt96Dpi) {
  // A caption in a 15-point font is drawn 20 pixels high, so its letters are taller than those
  // of the same font at 15 pixels.
  auto height_of_caption = [&](float points) {
    button.resize(200, 60);
    button.SetFont(QFont("Arial"));
    button.SetFontSize(points);
    button.SetCaption("H");
    const QImage face = button.Face().toImage();
    // Only pixels exactly the fore colour count, so the smoothed edges of the letter are left out.
    int top = 60, bottom = -1;
    for (int y = 1; y < 59; ++y)
      for (int x = 1; x < 199; ++x)
        if (face.pixelColor(x, y) == fore) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
  };
  QFont reference("Arial");
  reference.setPixelSize(20);
  // 15 points at 96 dpi are 15 × 96 / 72 = 20 pixels.
  const int cap_height = QFontMetrics(reference).capHeight();
  EXPECT_NEAR(height_of_caption(15), cap_height, 1);
  // Zero is not a valid size, so the size stays 15.
  button.SetFontSize(0);  // refused
  EXPECT_EQ(button.FontSize(), 15.0f);
}

TEST(BoxControlProperties, DefaultsAreNotWrittenExceptTheFontSize) {
  QWidget host;
  host.setFont(QFont("Courier New"));
  BoxControl button(&host);
  button.resize(90, 30);
  // Reading an empty bag gives every property its default.
  button.ReadProperties(platform::PropertyBag{});
  // The default BackColor is the button-text system colour, not the button face.
  EXPECT_EQ(button.BackColor(), platform::SystemColorValue(platform::kButtonText));
  // Until the host sets BackColor, the face shows the button-text colour.
  EXPECT_EQ(button.Face().toImage().pixelColor(40, 10), QColor(0, 0, 0));
  EXPECT_EQ(button.ForeColor(), platform::SystemColorValue(platform::kButtonText));
  // The font family comes from the host, but the size is set to 8 regardless.
  EXPECT_EQ(button.Font().family(), "Courier New");
  EXPECT_EQ(button.FontSize(), 8.0f);
  EXPECT_TRUE(button.Enabled());
  EXPECT_FALSE(button.PropertiesChanged()) << "reading the stored properties changes none";

  platform::PropertyBag written;
  button.WriteProperties(written);
  // Only FontSize is written, since every other property still holds its default.
  EXPECT_EQ(written.Size(), 1u);
  EXPECT_EQ(written.Read<double>("FontSize", 0), 8.0);
}

TEST(BoxControlProperties, StoredValuesRoundTripAndTheFontTakesOnlyItsNameFromTheFontKey) {
  QWidget host;
  QPixmap picture(4, 3);
  picture.fill(Qt::green);
  platform::PropertyBag stored;
  stored.Write<std::string>("Font", "Arial", "");
  stored.Write<float>("FontSize", 8.25f, 0.0f);
  stored.Write<bool>("FontBold", true, false);
  stored.Write<platform::Color>("BackColor", platform::SystemColorValue(platform::kButtonFace), 0);
  stored.Write<platform::Color>("ForeColor", platform::RGB(10, 20, 30), 0);
  stored.Write<std::string>("Caption", "&Yes", "");
  stored.Write<bool>("Enabled", false, true);

  BoxControl button(&host);
  button.ReadProperties(stored);
  EXPECT_EQ(button.Font().family(), "Arial");
  EXPECT_EQ(button.FontSize(), 8.25f);
  EXPECT_TRUE(button.FontBold());
  EXPECT_FALSE(button.FontItalic());
  // BackColor keeps the stored system colour value as it is, while the face draws it resolved.
  EXPECT_EQ(button.BackColor(), 0x8000000F);
  EXPECT_EQ(button.Caption(), "&Yes");
  EXPECT_FALSE(button.Enabled());
  // A disabled button still draws its face normally.
  EXPECT_EQ(button.Face().toImage().pixelColor(40, 10), QColor(240, 240, 240));

  button.SetPicture(picture);
  button.SetFontItalic(true);
  platform::PropertyBag written;
  button.WriteProperties(written);
  BoxControl copy(&host);
  // Written properties read back into a fresh control reproduce every value, including the picture
  // and the italic set after the first read.
  copy.ReadProperties(written);
  EXPECT_EQ(copy.Font().family(), "Arial");
  EXPECT_EQ(copy.FontSize(), 8.25f);
  EXPECT_TRUE(copy.FontBold());
  EXPECT_TRUE(copy.FontItalic());
  EXPECT_EQ(copy.BackColor(), button.BackColor());
  EXPECT_EQ(copy.ForeColor(), button.ForeColor());
  EXPECT_EQ(copy.Caption(), "&Yes");
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.Picture().toImage(), picture.toImage());

  // A caption absent from the stored data keeps the one the control has.
  BoxControl named(&host);
  named.SetCaption("Kept");
  // An empty bag leaves the existing caption in place instead of resetting it.
  named.ReadProperties(platform::PropertyBag{});
  EXPECT_EQ(named.Caption(), "Kept");
}

TEST(BoxControlProperties, TagAndIndexBelongToTheHost) {
  BoxControl button;
  // Index is -1 until the host sets one.
  EXPECT_EQ(button.Index(), -1);
  button.SetIndex(2);
  button.SetTag("cancel");
  EXPECT_EQ(button.Index(), 2);
  EXPECT_EQ(button.Tag(), "cancel");
  // Tag and Index are kept by the control, but setting them does not count as a change to its
  // stored properties.
  EXPECT_FALSE(button.PropertiesChanged());
}

}  // namespace
}  // namespace common
