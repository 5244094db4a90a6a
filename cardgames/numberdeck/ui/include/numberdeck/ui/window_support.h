#pragma once

// What every number-deck main window does the same way around its table: the bounds of the card
// scale, the slide of a card label with its short waits, and the table colour of a widget.

#include <functional>

#include "numberdeck/config_file.h"
#include "numberdeck/table.h"
#include "platform/core/color.h"

class QTimer;
class QWidget;

namespace numberdeck {

class CardLabel;

// factor, changed where needed so that the card width stays between minScale and the largest
// scale the configuration file accepts, both of the base card width.
float ClampCardScale(const Table& table, float factor, float minScale);

// Moves the label towards (left, top) in steps, rounding each step to a whole twip, and calls
// pause after each; stops early when pause returns false (the window is closing).
void SlideLabel(CardLabel& label, int steps, int left, int top, const std::function<bool()>& pause);

// Starts the timer with ms and lets window events through until its first tick stops it; pump, when
// set, runs instead of the event loop (tests end the wait from it).
void WaitForTick(QTimer& timer, int ms, const std::function<void()>& pump);

// Fills the background of widget with colour.
void PaintBackground(QWidget* widget, platform::Color colour);

}  // namespace numberdeck
