/*
 * A four-digit seven-segment display with a two-dot colon, showing either a count as minutes and
 * seconds or the time of day. Each segment in segments_ has a colour and a visibility; ShowDigits
 * lights a digit's segments by choosing the lit or dim colour of segmentColours_ from kPatterns,
 * and paintEvent draws them at fixed twips positions. A one-second timer, started by
 * StartCountdown or ResumeCountDown, calls Clock_Timer, which shows the time, steps the count or
 * emits ClockExpired. The property setters store values for ReadProperties and WriteProperties and
 * report PropertyChanged; the colour setters also recolour the segments.
 */
#include "trellimar/clock/dc.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace trellimar {

namespace {

struct Line {
  int x1, y1, x2, y2;
};

// Segments 0-6 of each digit, in twips.
constexpr Line kDigitLines[4][7] = {
    {{150, 90, 270, 90}, {135, 285, 255, 285}, {150, 495, 270, 495}, {90, 135, 90, 255},
     {330, 135, 330, 255}, {90, 315, 90, 435}, {330, 315, 330, 435}},
    {{510, 90, 630, 90}, {510, 285, 630, 285}, {510, 495, 630, 495}, {450, 135, 450, 255},
     {690, 135, 690, 255}, {450, 315, 450, 435}, {690, 315, 690, 435}},
    {{990, 90, 1110, 90}, {975, 285, 1095, 285}, {990, 495, 1110, 495}, {930, 135, 930, 255},
     {1170, 135, 1170, 255}, {930, 315, 930, 435}, {1170, 315, 1170, 435}},
    {{1350, 90, 1470, 90}, {1350, 285, 1470, 285}, {1350, 495, 1470, 495}, {1290, 135, 1290, 255},
     {1530, 135, 1530, 255}, {1290, 315, 1290, 435}, {1530, 315, 1530, 435}},
};
// The colon's upper and lower dots, each a short diagonal stroke.
constexpr Line kColonLines[2] = {{810, 210, 825, 225}, {810, 405, 825, 420}};

// Entry n is the digit n; character k is '1' where segment k is lit.
constexpr const char* kPatterns[10] = {"1011111", "0000101", "1110110", "1110101", "0101101",
                                       "1111001", "1111011", "1000101", "1111111", "1111101"};

// The control's own size: the digits with a margin, in twips.
constexpr int kWidthTwips = 1620;
constexpr int kHeightTwips = 585;

struct ColourSet {
  const char* name;
  platform::Color background;
  platform::Color dim;
  platform::Color lit;
};

// Chosen by SetClockColor on the upper-case name.
constexpr ColourSet kColourSets[] = {
    {"GREEN", platform::RGB(0, 50, 0), platform::RGB(0, 100, 0), platform::RGB(0, 244, 0)},
    {"GOLD", platform::RGB(146, 142, 102), platform::RGB(125, 125, 102), platform::RGB(244, 244, 205)},
    {"RED", platform::RGB(50, 0, 0), platform::RGB(100, 0, 0), platform::RGB(244, 0, 0)},
    {"BLUE", platform::RGB(0, 0, 50), platform::RGB(0, 0, 100), platform::RGB(0, 0, 244)},
    {"BLACK", platform::RGB(8, 8, 8), platform::RGB(60, 60, 60), platform::RGB(230, 230, 230)},
    {"WHITE", platform::RGB(244, 244, 244), platform::RGB(230, 230, 230), platform::RGB(70, 70, 70)},
};

// Segment k of digit d sits at 10d + k, so digit 2's segment 3 is element 23.
int DigitElement(int digit, int segment) { return 10 * digit + segment; }

std::int64_t HeldToLong(std::int64_t v) {
  // Holds the stepped count inside the range of Dc::Long instead of letting it wrap.
  return std::clamp<std::int64_t>(v, std::numeric_limits<Dc::Long>::min(), std::numeric_limits<Dc::Long>::max());
}

}  // namespace

Dc::Dc(QWidget* parent) : QWidget(parent) {
  Clock = new QTimer(this);
  Clock->setInterval(1000);
  connect(Clock, &QTimer::timeout, this, &Dc::Clock_Timer);
  timeSource_ = [] { return QTime::currentTime(); };
  resize(sizeHint());
  // The green set's dim and lit colours; ApplyClockColors and ShowCount(0) then show 00:00 with
  // the timer still stopped.
  segmentColours_ = {platform::RGB(0, 100, 0), platform::RGB(0, 244, 0)};
  ApplyClockColors();
  ShowCount(0);
}

QSize Dc::sizeHint() const {
  return {platform::TwipsToPixels(kWidthTwips), platform::TwipsToPixels(kHeightTwips)};
}

// Only repaints; segment colours are untouched.
void Dc::SetClockBackground(platform::Color colour) {
  background_ = colour;
  PropertyChanged();
  update();
}

// The new lit colour goes through ApplyClockColors, which sets every digit segment dim, so
// ShownDigits reads four spaces until the next ShowCount or ShowTime.
void Dc::SetDigitHighlight(platform::Color colour) {
  highlight_ = colour;
  PropertyChanged();
  segmentColours_[1] = colour;
  ApplyClockColors();
}

void Dc::SetDigitDim(platform::Color colour) {
  dim_ = colour;
  PropertyChanged();
  segmentColours_[0] = colour;
  ApplyClockColors();
}

void Dc::SetClockStartValue(Long seconds) {
  startValue_ = seconds;
  PropertyChanged();
  // The count restarts from the new value and shows at once: 125 gives 02:05.
  count_ = seconds;
  ShowCount(count_);
}

void Dc::SetClockIncrement(Long seconds) {
  increment_ = seconds;
  PropertyChanged();
}

void Dc::StartCountdown() {
  Clock->start();
  // Both dots are made visible, since ShowTime hides one of them.
  segments_[kColonUpper].visible = true;
  segments_[kColonLower].visible = true;
  update();
}

void Dc::SetDigitWidth(Long pixels) {
  width_ = pixels;
  PropertyChanged();
  update();
}

void Dc::SetShowTimeOnly(bool on) {
  timeOnly_ = on;
  PropertyChanged();
}

// Resuming and suspending only start and stop the timer; the count stays.
void Dc::ResumeCountDown() { Clock->start(); }

void Dc::SuspendCountDown() { Clock->stop(); }

void Dc::SetClockColor(const QString& name) {
  colorName_ = name;
  PropertyChanged();
  const QString upper = name.toUpper();
  // The name is matched without regard to case; DEFAULT keeps the present colours and digits,
  // while any other name, known or not, ends in ApplyClockColors, which blanks the digits.
  if (upper == "DEFAULT") return;
  for (const ColourSet& set : kColourSets) {
    if (upper == set.name) {
      background_ = set.background;
      segmentColours_ = {set.dim, set.lit};
    }
  }
  ApplyClockColors();
}

void Dc::SetClockNow(Long value) {
  // Only stored and saved with the properties.
  storedNow_ = value;
  PropertyChanged();
}

// Values are only stored: nothing is recoloured, shown or started.
void Dc::ReadProperties(const platform::PropertyBag& bag) {
  background_ = bag.Read<platform::Color>("ClockBackground", 0);
  highlight_ = bag.Read<platform::Color>("DigitHighlight", 0);
  dim_ = bag.Read<platform::Color>("DigitDim", 0);
  startValue_ = bag.Read<Long>("ClockStartValue", 0);
  increment_ = bag.Read<Long>("ClockIncrement", 0);
  width_ = bag.Read<Long>("DigitWidth", 0);
  timeOnly_ = bag.Read<bool>("ShowTimeOnly", false);
  colorName_ = QString::fromStdString(bag.Read<std::string>("ClockColor", "Green"));
  storedNow_ = bag.Read<Long>("ClockNow", 0);
}

void Dc::WriteProperties(platform::PropertyBag& bag) const {
  bag.Write<platform::Color>("ClockBackground", background_, 0);
  bag.Write<platform::Color>("DigitHighlight", highlight_, 0);
  bag.Write<platform::Color>("DigitDim", dim_, 0);
  bag.Write<Long>("ClockStartValue", startValue_, 0);
  bag.Write<Long>("ClockIncrement", increment_, 0);
  bag.Write<Long>("DigitWidth", width_, 0);
  bag.Write<bool>("ShowTimeOnly", timeOnly_, false);
  bag.Write<std::string>("ClockColor", colorName_.toStdString(), "Green");
  bag.Write<Long>("ClockNow", storedNow_, 0);
}

void Dc::Clock_Timer() {
  // Ticks show the time, or step the count while it or the increment is positive; a count of 2
  // with increment -1 shows 1, then 0, then expires on every later tick.
  if (timeOnly_) {
    ShowTime();
  } else if (count_ > 0 || increment_ > 0) {
    // A count up has no end, so it may start from 0.
    count_ = HeldToLong(count_ + increment_);
    ShowCount(count_);
  } else {
    emit ClockExpired();
  }
}

void Dc::ShowCount(std::int64_t seconds) {
  // Clamped to 0 through kLargestShown; 754 seconds gives 12 minutes 34 seconds and the digits 1,
  // 2, 3, 4.
  const std::int64_t v = std::clamp<std::int64_t>(seconds, 0, kLargestShown);
  const int m = static_cast<int>(v / 60);
  const int s = static_cast<int>(v - 60 * m);
  ShowDigits({m / 10, m % 10, s / 10, s % 10});
  // The colon blinks with the seconds when the count steps by one.
  const platform::Color colon = segmentColours_[s % 2 == 0 ? 1 : 0];
  segments_[kColonUpper].colour = colon;
  segments_[kColonLower].colour = colon;
  update();
}

void Dc::ShowTime() {
  const QTime now = timeSource_();
  // QTime hours run 0 to 23, so 21:07 shows as 2107.
  const int h = now.hour();
  const int m = now.minute();
  ShowDigits({h / 10, h % 10, m / 10, m % 10});
  // The dot moves from the upper to the lower place at the half minute and blinks every two
  // seconds.
  const bool lower = now.second() > 29;
  Segment& shown = segments_[lower ? kColonLower : kColonUpper];
  segments_[lower ? kColonUpper : kColonLower].visible = false;
  shown.visible = true;
  // Each call flips the shown dot between lit and dim; a dot in any other colour becomes lit.
  shown.colour = shown.colour == segmentColours_[1] ? segmentColours_[0] : segmentColours_[1];
  update();
}

void Dc::ShowDigits(const std::array<int, 4>& digits) {
  for (int d = 0; d < 4; ++d) {
    // Each digit indexes kPatterns, so it must be 0 to 9.
    const char* pattern = kPatterns[digits[d]];
    for (int k = 0; k < 7; ++k) segments_[DigitElement(d, k)].colour = segmentColours_[pattern[k] == '1' ? 1 : 0];
  }
}

void Dc::ApplyClockColors() {
  for (int d = 0; d < 4; ++d) {
    for (int k = 0; k < 7; ++k) segments_[DigitElement(d, k)].colour = segmentColours_[0];
  }
  // Digits go dark and both colon dots lit; the digits stay dark until the next ShowDigits.
  segments_[kColonUpper].colour = segmentColours_[1];
  segments_[kColonLower].colour = segmentColours_[1];
  update();
}

QString Dc::ShownDigits() const {
  QString shown;
  for (int d = 0; d < 4; ++d) {
    std::string lit;
    // A segment counts as lit when its colour equals the lit colour; with dim and lit alike every
    // digit reads as 8.
    for (int k = 0; k < 7; ++k) lit += segments_[DigitElement(d, k)].colour == segmentColours_[1] ? '1' : '0';
    const auto* found = std::find(std::begin(kPatterns), std::end(kPatterns), lit);
    // All dark reads as a space, a pattern not in kPatterns as '?'.
    if (lit == "0000000") {
      shown += ' ';
    } else if (found == std::end(kPatterns)) {
      shown += '?';
    } else {
      shown += QChar('0' + static_cast<int>(found - std::begin(kPatterns)));
    }
  }
  return shown;
}

void Dc::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QColor back = platform::ToQColor(background_);
  painter.fillRect(rect(), back);
  // A width below one pixel draws nothing; one as tall as the control shows nothing more.
  const int pen = std::clamp<Long>(width_, 1, std::max(1, height()));
  auto draw = [&](const Line& line, const Segment& segment) {
    if (!segment.visible) return;
    painter.setPen(QPen(platform::ToQColor(segment.colour), pen, Qt::SolidLine, Qt::RoundCap));
    // Twips become pixels at kTwipsPerPixel, so the drawing does not follow the widget's size.
    painter.drawLine(QPointF(line.x1 / double(platform::kTwipsPerPixel), line.y1 / double(platform::kTwipsPerPixel)),
                     QPointF(line.x2 / double(platform::kTwipsPerPixel), line.y2 / double(platform::kTwipsPerPixel)));
  };
  for (int d = 0; d < 4; ++d) {
    for (int k = 0; k < 7; ++k) draw(kDigitLines[d][k], segments_[DigitElement(d, k)]);
  }
  draw(kColonLines[0], segments_[kColonUpper]);
  draw(kColonLines[1], segments_[kColonLower]);
}

}  // namespace trellimar
