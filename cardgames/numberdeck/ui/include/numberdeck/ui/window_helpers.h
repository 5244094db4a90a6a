#pragma once

// Window work that every number-deck main window does alike: the slide of a card, the short wait
// between its steps, and the busy mouse pointer.

#include <functional>

class QTimer;

namespace numberdeck {

class CardLabel;

// Mouse pointers of the screen.
inline constexpr int kDefaultPointer = 0;
inline constexpr int kHourglassPointer = 13;

// The arrow with hourglass (13) while work runs; any other value takes every busy pointer away.
void SetMousePointer(int pointer);

// Moves the label towards (left, top) in steps steps, each place rounded as it goes, and calls
// wait after each step; the slide stops early when wait returns false (the window is closing).
// The last place can lie a twip or two off the target: the caller places the card itself.
void SlideLabel(CardLabel& label, int left, int top, int steps, const std::function<bool()>& wait);

// Starts the timer for ms and lets window events run until it has ticked (its handler stops it);
// pump, when set, runs instead of the event loop, as tests need.
void WaitForTimer(QTimer& timer, int ms, const std::function<void()>& pump);

}  // namespace numberdeck
