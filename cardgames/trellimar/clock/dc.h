#pragma once

#include <QString>
#include <QTime>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/color.h"
#include "platform/core/property_bag.h"

class QTimer;

namespace trellimar {

// A four-digit seven-segment display with a colon: a count in minutes and seconds that a
// one-second timer steps by ClockIncrement, or the time of day in hours and minutes. When a count
// down has run out, every tick raises ClockExpired until the host suspends the clock or gives it
// a new start value.
//
// The segments are lines in twips of the control's own coordinates; element 10 * d + s is segment
// s (0 top, 1 middle, 2 bottom, 3 upper left, 4 upper right, 5 lower left, 6 lower right) of
// digit d (0 to 3 from the left), elements 40 and 41 the upper and lower colon dots. Each keeps
// its colour and visibility until the next ShowCount or ShowTime; painting only draws them.
class Dc : public QWidget {
  Q_OBJECT

 public:
  using Long = std::int32_t;
  // The time of day that the time mode shows; tests give a fixed one.
  using TimeSource = std::function<QTime()>;

  static constexpr int kElements = 42;
  static constexpr int kColonUpper = 40;
  static constexpr int kColonLower = 41;
  // The display holds up to 99 minutes and 59 seconds; counts beyond either end are held there.
  static constexpr Long kLargestShown = 99 * 60 + 59;

  explicit Dc(QWidget* parent = nullptr);

  platform::Color ClockBackground() const { return background_; }
  void SetClockBackground(platform::Color colour);
  platform::Color DigitHighlight() const { return highlight_; }
  void SetDigitHighlight(platform::Color colour);
  platform::Color DigitDim() const { return dim_; }
  void SetDigitDim(platform::Color colour);
  Long ClockStartValue() const { return startValue_; }
  // Sets the count too and shows it.
  void SetClockStartValue(Long seconds);
  Long ClockIncrement() const { return increment_; }
  void SetClockIncrement(Long seconds);
  // Starts the timer and shows both colon dots; the count goes on from where it stands.
  void StartCountdown();
  Long DigitWidth() const { return width_; }
  // The line width of every segment in pixels; drawn at least one pixel wide.
  void SetDigitWidth(Long pixels);
  bool ShowTimeOnly() const { return timeOnly_; }
  // Takes effect at the next tick.
  void SetShowTimeOnly(bool on);
  void ResumeCountDown();
  void SuspendCountDown();
  QString ClockColor() const { return colorName_; }
  // One of the sets GREEN, GOLD, RED, BLUE, BLACK, WHITE (any case) sets the background, dim and
  // lit colours; DEFAULT changes nothing; any name but DEFAULT blanks the digits until the next
  // tick.
  void SetClockColor(const QString& name);
  // The running count; writing keeps the value for the stored properties and changes nothing
  // else.
  Long ClockNow() const { return static_cast<Long>(count_); }
  void SetClockNow(Long value);

  // Loading takes the stored fields without redrawing; their looks take effect when the host
  // writes the properties.
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;
  bool PropertiesChanged() const { return propertiesChanged_; }
  void ClearPropertiesChanged() { propertiesChanged_ = false; }

  // One tick of the clock's timer.
  void Clock_Timer();
  QTimer* Clock = nullptr;
  void SetTimeSource(TimeSource source) { timeSource_ = std::move(source); }

  platform::Color SegmentColor(int element) const { return segments_.at(element).colour; }
  bool SegmentVisible(int element) const { return segments_.at(element).visible; }
  // The four digits as the segments show them ("0129"): a blank where no segment is lit, '?' for a
  // pattern that is no digit.
  QString ShownDigits() const;

  QSize sizeHint() const override;

 signals:
  void ClockExpired();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Segment {
    platform::Color colour = 0;
    bool visible = true;
  };

  void ShowCount(std::int64_t seconds);
  void ShowTime();
  void ShowDigits(const std::array<int, 4>& digits);
  void ApplyClockColors();
  void PropertyChanged() { propertiesChanged_ = true; }

  platform::Color background_ = 0;
  platform::Color highlight_ = 0;
  platform::Color dim_ = 0;
  Long startValue_ = 0;
  Long increment_ = 0;
  Long width_ = 0;
  bool timeOnly_ = false;
  QString colorName_ = "Green";
  Long storedNow_ = 0;
  std::int64_t count_ = 0;
  // 0 dim, 1 lit.
  std::array<platform::Color, 2> segmentColours_{};
  std::array<Segment, kElements> segments_{};
  bool propertiesChanged_ = false;
  TimeSource timeSource_;
};

}  // namespace trellimar
