/*
 * Tests the Dc seven-segment clock by calling its tick handler directly instead of waiting on its
 * timer, and counts each ClockExpired signal. The tests check the segment patterns of each digit,
 * a countdown through nought, a count up held at the largest value shown, drawing at odd digit
 * widths, the time-of-day mode, colour names, and storing and loading properties.
 */
#include "trellimar/clock/dc.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/qt_color.h"

namespace trellimar {
namespace {

// These are the dim and lit segment colours of the default green scheme. The tests compare
// SegmentColor against them.
constexpr platform::Color kDim = platform::RGB(0, 100, 0);
constexpr platform::Color kLit = platform::RGB(0, 244, 0);

// A clock that a test ticks by hand; the expirations it raised are counted.
class SevenSegmentClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The connection is made in SetUp, so each test starts with expired at 0 and counts every
    // emission from then on.
    QObject::connect(&clock, &Dc::ClockExpired, [this] { ++expired; });
  }

  std::string Shown() const { return clock.ShownDigits().toStdString(); }

  // Ticks n times and returns the display after each tick.
  std::vector<std::string> Tick(int n) {
    std::vector<std::string> shown;
    for (int i = 0; i < n; ++i) {
      // Ticking by hand makes each step deterministic. The display is read after each call, so
      // entry i is the state after i + 1 ticks.
      clock.Clock_Timer();
      shown.push_back(Shown());
    }
    return shown;
  }

  Dc clock;
  int expired = 0;
};

TEST_F(SevenSegmentClockTest, EachDigitLightsItsSegments) {
  // Segments: top, middle, bottom, upper left, upper right, lower left, lower right.
  const std::vector<std::string> table = {"1011111", "0000101", "1110110", "1110101", "0101101",
                                          "1111001", "1111011", "1000101", "1111111", "1111101"};
  for (int digit = 0; digit <= 9; ++digit) {
    // 11 * digit minutes and digit seconds put the digit in the two minute places and the last.
    clock.SetClockStartValue(660 * digit + digit);
    // Segment indices are 10 × place + segment, so place 3 uses 30 to 36. Digit 3, for example,
    // starts the clock at 1983 seconds (33:03). Place 2 holds the tens of seconds, which is always
    // 0 here, so it is not checked.
    for (int place : {0, 1, 3}) {
      std::string lit;
      for (int s = 0; s < 7; ++s) lit += clock.SegmentColor(10 * place + s) == kLit ? '1' : '0';
      EXPECT_EQ(lit, table[digit]) << "digit " << digit << " in place " << place;
    }
    EXPECT_EQ(Shown(), QString("%1%1%2").arg(digit).arg(digit, 2, 10, QChar('0')).toStdString());
  }
}

TEST_F(SevenSegmentClockTest, ANewClockShowsNoughtsWithTheGreenColours) {
  EXPECT_EQ(Shown(), "0000");
  EXPECT_EQ(clock.ClockColor(), "Green");
  EXPECT_EQ(clock.SegmentColor(Dc::kColonUpper), kLit) << "the colon is lit on even seconds";
  // A new clock ticks once a second but does not run until a countdown starts.
  EXPECT_EQ(clock.Clock->interval(), 1000);
  EXPECT_FALSE(clock.Clock->isActive());

  clock.SetDigitWidth(3);
  clock.SetClockStartValue(8 * 60 + 8);
  // grab renders the widget, so these checks look at the drawn pixels, not just the reported
  // colours.
  const QImage image = clock.grab().toImage();
  // The top segment of the last digit runs from (90, 6) to (98, 6) pixels; the corner is the
  // background.
  EXPECT_EQ(image.pixelColor(94, 6), platform::ToQColor(kLit));
  EXPECT_EQ(image.pixelColor(1, 1), platform::ToQColor(0));
}

TEST_F(SevenSegmentClockTest, ACountdownStepsToNoughtAndThenExpiresOnEveryTick) {
  clock.SetClockStartValue(90);
  clock.SetClockIncrement(-1);
  clock.StartCountdown();
  EXPECT_TRUE(clock.Clock->isActive());
  // A start value of 90 seconds shows as one minute thirty.
  EXPECT_EQ(Shown(), "0130");

  const auto shown = Tick(90);
  EXPECT_EQ(shown.front(), "0129");
  EXPECT_EQ(shown[1], "0128");
  // Entry 30 follows the 31st tick: 90 - 31 = 59.
  EXPECT_EQ(shown[30], "0059");
  EXPECT_EQ(shown.back(), "0000");
  EXPECT_EQ(expired, 0);
  // Odd seconds dim the colon.
  clock.SetClockStartValue(7);
  EXPECT_EQ(clock.SegmentColor(Dc::kColonLower), kDim);
  clock.SetClockStartValue(0);

  // Once the count is at nought, every tick raises an expiration and the display stays at nought.
  Tick(3);
  EXPECT_EQ(expired, 3);
  EXPECT_EQ(Shown(), "0000");
  clock.SuspendCountDown();
  EXPECT_FALSE(clock.Clock->isActive());

  // A step past nought shows nought and expires on the next tick.
  clock.SetClockStartValue(10);
  clock.SetClockIncrement(-7);
  // The first tick goes from 10 to 3 and the second to -4, which is shown as nought. The tick that
  // crosses nought raises nothing; the tick that starts below it does.
  EXPECT_EQ(Tick(2), (std::vector<std::string>{"0003", "0000"}));
  EXPECT_EQ(clock.ClockNow(), -4);
  EXPECT_EQ(expired, 3);
  Tick(1);
  EXPECT_EQ(expired, 4);
}

TEST_F(SevenSegmentClockTest, ACountUpStartsFromNoughtAndIsHeldAtTheLargestCountShown) {
  clock.SetClockIncrement(1);
  EXPECT_EQ(Tick(2), (std::vector<std::string>{"0001", "0002"}));
  EXPECT_EQ(clock.ClockNow(), 2);

  clock.SetClockStartValue(Dc::kLargestShown - 1);
  // From kLargestShown - 1, three ticks reach kLargestShown + 2, yet the display stays at 9959
  // throughout.
  EXPECT_EQ(Tick(3), (std::vector<std::string>{"9959", "9959", "9959"}));
  EXPECT_EQ(clock.ClockNow(), Dc::kLargestShown + 2) << "the count itself goes on";
  EXPECT_EQ(expired, 0);

  clock.SetClockStartValue(std::numeric_limits<Dc::Long>::max() - 1);
  clock.SetClockIncrement(1000);
  Tick(2);
  // Adding 1000 one below the maximum stops at the maximum rather than wrapping round.
  EXPECT_EQ(clock.ClockNow(), std::numeric_limits<Dc::Long>::max());
  EXPECT_EQ(Shown(), "9959");
}

TEST_F(SevenSegmentClockTest, AWidthOfNoughtStillDrawsTheSegments) {
  clock.SetDigitWidth(0);
  clock.SetClockStartValue(8);
  const QImage image = clock.grab().toImage();
  EXPECT_EQ(image.pixelColor(94, 6), platform::ToQColor(kLit));
  // A negative width and a very large one are both accepted without failing to draw, and the last
  // width set is reported back unchanged.
  clock.SetDigitWidth(-5);
  clock.SetDigitWidth(100000);
  EXPECT_FALSE(clock.grab().isNull());
  EXPECT_EQ(clock.DigitWidth(), 100000);
}

TEST_F(SevenSegmentClockTest, TimeModeShowsHoursAndMinutesWithAMovingColonDot) {
  QTime now(9, 5, 31);
  // The lambda captures now by reference, so assigning now later changes the time read on the next
  // tick.
  clock.SetTimeSource([&now] { return now; });
  clock.SetShowTimeOnly(true);
  clock.SetClockIncrement(-1);
  Tick(1);
  // In time-only mode the display shows hours and minutes from the time source, whatever the
  // increment.
  EXPECT_EQ(Shown(), "0905");
  EXPECT_TRUE(clock.SegmentVisible(Dc::kColonLower));
  EXPECT_FALSE(clock.SegmentVisible(Dc::kColonUpper));
  const platform::Color first = clock.SegmentColor(Dc::kColonLower);
  Tick(1);
  EXPECT_NE(clock.SegmentColor(Dc::kColonLower), first) << "the dot blinks";

  now = QTime(23, 59, 10);
  Tick(1);
  EXPECT_EQ(Shown(), "2359");
  EXPECT_TRUE(clock.SegmentVisible(Dc::kColonUpper));
  EXPECT_FALSE(clock.SegmentVisible(Dc::kColonLower));
  // Time-only mode raises no expiration.
  EXPECT_EQ(expired, 0);
}

TEST_F(SevenSegmentClockTest, ColourSetsByNameInAnyCase) {
  clock.SetClockStartValue(1);
  clock.SetClockColor("red");
  EXPECT_EQ(clock.ClockBackground(), platform::RGB(50, 0, 0));
  EXPECT_EQ(clock.SegmentColor(Dc::kColonUpper), platform::RGB(244, 0, 0));
  // Segment 34 belongs to the last digit, 1. It stays dim red after the colour change until a tick
  // redraws the digits.
  EXPECT_EQ(clock.SegmentColor(34), platform::RGB(100, 0, 0)) << "digits dim until the next tick";
  EXPECT_EQ(clock.DigitHighlight(), 0) << "the highlight field keeps its value";

  clock.SetClockColor("Default");
  // "Default" is stored as the name but leaves the previous background.
  EXPECT_EQ(clock.ClockBackground(), platform::RGB(50, 0, 0));
  EXPECT_EQ(clock.ClockColor(), "Default");

  clock.SetClockStartValue(8);
  clock.SetClockColor("Purple");
  EXPECT_EQ(clock.ClockBackground(), platform::RGB(50, 0, 0));
  EXPECT_EQ(Shown(), "    ") << "an unknown name blanks the digits";

  clock.SetDigitHighlight(platform::RGB(1, 2, 3));
  clock.SetClockStartValue(8);
  // Segment 30 is the top segment of the last digit, which an 8 lights, and it takes the highlight
  // colour.
  EXPECT_EQ(clock.SegmentColor(30), platform::RGB(1, 2, 3));
}

TEST_F(SevenSegmentClockTest, PropertiesAreStoredUnderTheirKeysAndOnlyWhenChanged) {
  platform::PropertyBag bag;
  clock.WriteProperties(bag);
  // A clock left at its defaults writes no keys.
  EXPECT_EQ(bag.Size(), 0u);
  EXPECT_FALSE(clock.PropertiesChanged());

  clock.SetClockColor("Gold");
  clock.SetClockStartValue(300);
  clock.SetClockIncrement(-1);
  clock.SetDigitWidth(2);
  clock.SetShowTimeOnly(true);
  clock.SetClockNow(42);
  clock.SetDigitHighlight(platform::RGB(9, 9, 9));
  EXPECT_TRUE(clock.PropertiesChanged());
  clock.WriteProperties(bag);
  EXPECT_EQ(bag.Read<std::string>("ClockColor", ""), "Gold");
  // The background is derived from the colour name and stored alongside it.
  EXPECT_EQ(bag.Read<platform::Color>("ClockBackground", 0), platform::RGB(146, 142, 102));
  EXPECT_EQ(bag.Read<Dc::Long>("ClockNow", 0), 42);
  EXPECT_EQ(clock.ClockNow(), 300) << "writing ClockNow leaves the count";
  EXPECT_FALSE(bag.Contains("DigitDim"));

  Dc loaded;
  loaded.ReadProperties(bag);
  EXPECT_EQ(loaded.ClockStartValue(), 300);
  EXPECT_EQ(loaded.ClockIncrement(), -1);
  EXPECT_EQ(loaded.DigitWidth(), 2);
  EXPECT_TRUE(loaded.ShowTimeOnly());
  EXPECT_EQ(loaded.ClockColor(), "Gold");
  EXPECT_EQ(loaded.DigitHighlight(), platform::RGB(9, 9, 9));
  // The loaded clock keeps its properties but is not redrawn until something sets a value.
  EXPECT_EQ(loaded.ShownDigits().toStdString(), "0000") << "loading does not redraw";
  platform::PropertyBag again;
  loaded.WriteProperties(again);
  EXPECT_EQ(again.Size(), bag.Size());
}

}  // namespace
}  // namespace trellimar
