/*
 * Window support for the card table: keeps a scale factor within the card-width limits, slides a
 * label to a target in steps, waits on a timer while events run, and paints a widget's background.
 */
#include "numberdeck/ui/window_support.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "numberdeck/ui/card_label.h"
#include "platform/core/units.h"
#include "platform/widgets.h"

namespace numberdeck {

// A non-finite or non-positive factor counts as 1; a width outside the limits gives the factor
// that lands exactly on the limit, e.g. base and card width 405, minScale 0.5, factor 0.4 gives
// 202.5/405 = 0.5. With CardWidth 0 or less the factor passes through.
float ClampCardScale(const Table& table, float factor, float minScale) {
  if (!std::isfinite(factor) || factor <= 0) factor = 1.0f;
  const double smallest = table.BaseCardWidth * static_cast<double>(minScale);
  const double largest = table.BaseCardWidth * static_cast<double>(kMaxScaleFactor);
  const double width = table.CardWidth * static_cast<double>(factor);
  if (table.CardWidth > 0 && width < smallest) return static_cast<float>(smallest / table.CardWidth);
  if (table.CardWidth > 0 && width > largest) return static_cast<float>(largest / table.CardWidth);
  return factor;
}

void SlideLabel(CardLabel& label, int steps, int left, int top, const std::function<bool()>& pause) {
  if (steps < 1) return;
  label.raise();
  const float dx = static_cast<float>(left - label.Left()) / static_cast<float>(steps);
  const float dy = static_cast<float>(top - label.Top()) / static_cast<float>(steps);
  float x = static_cast<float>(label.Left());
  float y = static_cast<float>(label.Top());
  for (int i = 0; i < steps; ++i) {
    x = static_cast<float>(platform::RoundEven(x + dx));
    y = static_cast<float>(platform::RoundEven(y + dy));
    label.Move(static_cast<int>(x), static_cast<int>(y));
    if (!pause()) return;
  }
}

void WaitForTick(QTimer& timer, int ms, const std::function<void()>& pump) {
  timer.setInterval(ms);
  timer.start();
  while (timer.isActive()) {
    if (pump) {
      pump();
    } else {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
}

void PaintBackground(QWidget* widget, platform::Color colour) {
  platform::SetColorRole(widget, QPalette::Window, colour);
  // Without auto-fill Qt does not paint the palette's window colour behind a child widget.
  widget->setAutoFillBackground(true);
}

}  // namespace numberdeck
