/*
 * Helpers for the table window: switching to and from the busy mouse pointer, sliding a card label
 * to a new place in steps, and waiting on a timer while events keep running.
 */
#include "numberdeck/ui/window_helpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

#include "numberdeck/ui/card_label.h"
#include "platform/core/units.h"

namespace numberdeck {

// Any value other than kHourglassPointer pops every override cursor, including ones pushed
// elsewhere, back to the plain pointer.
void SetMousePointer(int pointer) {
  if (pointer == kHourglassPointer) {
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    return;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void SlideLabel(CardLabel& label, int left, int top, int steps, const std::function<bool()>& wait) {
  if (steps < 1) return;
  label.raise();
  // Single precision, as the steps were always taken.
  const float dx = static_cast<float>(left - label.Left()) / static_cast<float>(steps);
  const float dy = static_cast<float>(top - label.Top()) / static_cast<float>(steps);
  float x = static_cast<float>(label.Left());
  float y = static_cast<float>(label.Top());
  // Each step adds the float step and rounds, so a slide of 10 over 5 steps moves 2 a step; a
  // false from wait stops the slide where it stands.
  for (int i = 0; i < steps; ++i) {
    x = static_cast<float>(platform::RoundEven(x + dx));
    y = static_cast<float>(platform::RoundEven(y + dy));
    label.Move(static_cast<int>(x), static_cast<int>(y));
    if (!wait()) return;
  }
}

void WaitForTimer(QTimer& timer, int ms, const std::function<void()>& pump) {
  timer.setInterval(ms);
  timer.start();
  // Returns only once the timer is inactive, so a repeating timer must be stopped from within the
  // pump or the event handling.
  while (timer.isActive()) {
    if (pump) {
      pump();
    } else {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
}

}  // namespace numberdeck
