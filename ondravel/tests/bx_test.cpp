#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/widgets.h"
#include "ondravel/ui/bx.h"

namespace ondravel {
namespace {

TEST(BxTest, FrameLinesStandAtTheEdgesForTheBorderWidth) {
  Bx b;
  platform::PlaceInTwips(&b, 0, 0, 1050, 405);
  b.SetBorderWidth(1);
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
  EXPECT_EQ(up[0][0].toInt(), 1);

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
  b.resize(b.width() + 1, b.height());
  const QRectF before = b.CaptionRect();
  b.SetCaption("A much longer caption");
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
  const QImage before = b.grab().toImage();
  b.ReadProperties(bag);
  EXPECT_EQ(b.BackColor(), platform::RGB(1, 2, 3));
  EXPECT_EQ(b.Caption(), "Exit");
  EXPECT_EQ(b.BorderWidth(), 2);
  EXPECT_EQ(b.grab().toImage().pixelColor(3, 3), before.pixelColor(3, 3));
  b.SetBackColor(platform::RGB(1, 2, 3));
  EXPECT_EQ(b.grab().toImage().pixelColor(3, 3), QColor(1, 2, 3));
}

}  // namespace
}  // namespace ondravel
