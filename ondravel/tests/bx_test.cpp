/*
 * Tests the Bx button widget: where its frame lines stand for each border width, sinking on press
 * and raising with a MouseUp signal on release, no frame when drawing is off, a caption box that
 * holds until the next redraw, a property bag round trip, and a fading caption while disabled.
 * Sizes are given in twips through PlaceInTwips, and frame lines and the caption box are reported
 * in twips as well.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "platform/qt_color.h"
#include "platform/widgets.h"
#include "ondravel/ui/bx.h"

namespace ondravel {
namespace {

TEST(BxTest, FrameLinesStandAtTheEdgesForTheBorderWidth) {
  Bx b;
  platform::PlaceInTwips(&b, 0, 0, 1050, 405);
  b.SetBorderWidth(1);
  // For border width 1 the bottom and right lines sit 20 twips inside the far edges, while top and
  // left stay on the edge.
  EXPECT_EQ(b.FrameLines()[Bx::kBottom], QLineF(0, 385, 1030, 385));
  EXPECT_EQ(b.FrameLines()[Bx::kRight], QLineF(1030, 0, 1030, 385));
  EXPECT_EQ(b.FrameLines()[Bx::kTop], QLineF(0, 0, 1050, 0));
  EXPECT_EQ(b.FrameLines()[Bx::kLeft], QLineF(0, 0, 0, 405));
  b.SetBorderWidth(2);
  EXPECT_EQ(b.FrameLines()[Bx::kTop], QLineF(0, 10, 1050, 10));
  EXPECT_EQ(b.FrameLines()[Bx::kLeft], QLineF(10, 0, 10, 405));
}

TEST(BxTest, PressSinksReleaseRaisesAndClicks) {
  Bx b;
  platform::PlaceInTwips(&b, 0, 0, 1500, 450);
  QSignalSpy up(&b, &Bx::MouseUp);
  QTest::mousePress(&b, Qt::LeftButton);
  EXPECT_TRUE(b.Sunken());
  EXPECT_EQ(up.count(), 0);
  QTest::mouseRelease(&b, Qt::LeftButton);
  EXPECT_FALSE(b.Sunken());
  ASSERT_EQ(up.count(), 1);
  // The signal's first argument is 1 for this left-button click.
  EXPECT_EQ(up[0][0].toInt(), 1);

  // A disabled button neither sinks nor signals, so the count stays at one.
  b.SetEnabled(false);
  QTest::mousePress(&b, Qt::LeftButton);
  QTest::mouseRelease(&b, Qt::LeftButton);
  EXPECT_EQ(up.count(), 1);
}

TEST(BxTest, NoFrameWhenDrawFrameIsOff) {
  Bx b;
  b.SetDrawFrame(0);
  QTest::mousePress(&b, Qt::LeftButton);
  QTest::mouseRelease(&b, Qt::LeftButton);
  EXPECT_FALSE(b.FrameShown());
}

TEST(BxTest, NewCaptionKeepsItsPlaceUntilTheNextRedraw) {
  Bx b;
  platform::PlaceInTwips(&b, 0, 0, 1500, 450);
  b.show();
  b.SetCaption("A");
  // The widening forces a redraw, so the caption box is measured for "A".
  b.resize(b.width() + 1, b.height());
  const QRectF before = b.CaptionRect();
  b.SetCaption("A much longer caption");
  // A new caption alone does not move the box; the next resize redraws and does.
  EXPECT_EQ(b.CaptionRect(), before);
  b.resize(b.width() - 1, b.height());
  EXPECT_NE(b.CaptionRect(), before);
}

}  // namespace
}  // namespace ondravel

namespace ondravel {
namespace {

TEST(BxTest, SavedBackColourIsReportedWhileTheFaceKeepsItsColourUntilSet) {
  Bx saved;
  saved.SetCaption("Exit");
  saved.SetBackColor(platform::RGB(1, 2, 3));
  saved.SetBorderWidth(2);
  platform::PropertyBag bag;
  saved.WriteProperties(bag);

  Bx b;
  // The face is grabbed before reading properties to show that the read colour is reported but not
  // painted.
  const QImage before = b.grab().toImage();
  b.ReadProperties(bag);
  EXPECT_EQ(b.BackColor(), platform::RGB(1, 2, 3));
  EXPECT_EQ(b.Caption(), "Exit");
  EXPECT_EQ(b.BorderWidth(), 2);
  EXPECT_EQ(b.grab().toImage().pixelColor(3, 3), before.pixelColor(3, 3));
  // Setting the colour directly repaints the face: pixel (3, 3) takes the new value.
  b.SetBackColor(platform::RGB(1, 2, 3));
  EXPECT_EQ(b.grab().toImage().pixelColor(3, 3), QColor(1, 2, 3));
}

}  // namespace
}  // namespace ondravel

namespace ondravel {
namespace {

// The strongest difference from the face over the caption's box, as a share of fore against face.
double CaptionStrength(Bx& b, platform::Color fore, platform::Color face) {
  // Reports the farthest caption pixel from the face as a share of the fore colour's own distance
  // from the face; 1.0 means some pixel is fully in the fore colour.
  const QImage image = b.grab().toImage();
  const QRectF caption = b.CaptionRect();
  const QColor f = platform::ToQColor(fore), g = platform::ToQColor(face);
  // Distance is the sum of absolute red, green and blue differences; black against (212, 208, 200)
  // gives 620.
  auto distance = [&g](QColor c) {
    return std::abs(c.red() - g.red()) + std::abs(c.green() - g.green()) + std::abs(c.blue() - g.blue());
  };
  int strongest = 0;
  // The loops divide by 15 to turn caption box coordinates into pixels of the grabbed image.
  for (int y = static_cast<int>(caption.top() / 15); y < static_cast<int>(caption.bottom() / 15); ++y)
    for (int x = static_cast<int>(caption.left() / 15); x < static_cast<int>(caption.right() / 15); ++x)
      strongest = std::max(strongest, distance(image.pixelColor(x, y)));
  return static_cast<double>(strongest) / distance(f);
}

TEST(BxTest, DisabledCaptionFadesTowardsTheFaceOnLightAndDarkFaces) {
  struct Case {
    const char* name;
    platform::Color face, fore;
  } cases[] = {{"dark caption on a light face", platform::RGB(212, 208, 200), platform::RGB(0, 0, 0)},
               {"light caption on a dark face", platform::RGB(100, 144, 180), platform::RGB(244, 244, 244)}};
  for (const Case& c : cases) {
    Bx b;
    platform::PlaceInTwips(&b, 0, 0, 1050, 315);
    b.SetCaption("End Turn");
    b.SetBackColor(c.face);
    b.SetForeColor(c.fore);
    EXPECT_GT(CaptionStrength(b, c.fore, c.face), 0.9) << c.name;
    b.SetEnabled(false);
    // Still readable, and plainly not the caption of a button that acts.
    const double faded = CaptionStrength(b, c.fore, c.face);
    // Between 0.3 and 0.5: for black on the light face the strongest caption pixel must lie 186 to
    // 310 away from the face, out of 620.
    EXPECT_GT(faded, 0.3) << c.name;
    EXPECT_LT(faded, 0.5) << c.name;
    // Enabling again must bring the caption back at full strength.
    b.SetEnabled(true);
    EXPECT_GT(CaptionStrength(b, c.fore, c.face), 0.9) << c.name;
  }
}

}  // namespace
}  // namespace ondravel
