#pragma once

// Text that comes from outside the program (a file, a name stored earlier) as a window shows it:
// readable, and never more than the screen holds. Only what is shown is cut; whoever owns the
// value keeps it whole.

#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QWidget;

namespace platform {

// More than any screen shows of one line or of a whole text; measuring text costs time in
// proportion to its length, so longer text is cut before it is measured.
inline constexpr int kMaxShownLineLength = 1000;
inline constexpr int kMaxShownLines = 200;

// The text with line breaks (CR LF, CR or LF) as LF, and every other control character, and every
// character that breaks lines or turns the direction of the text, as its code in angle brackets
// ("<00>", "<1B>", "<U+202E>"); a tab stays. A line longer than maxLineLength characters is cut
// and ends in an ellipsis; after maxLines lines, a line holding only an ellipsis stands for the
// rest.
QString ReadableText(const QString& text, int maxLineLength = kMaxShownLineLength, int maxLines = kMaxShownLines);

// ReadableText cut further to fit room (in pixels) in font: each line elided at its end, and when
// the lines are too many for the height, the last line that fits becomes an ellipsis. An empty
// room (no screen to measure) leaves the text as ReadableText gives it.
QString FitTextInto(const QString& text, const QFont& font, QSize room);

// The part of the screen that a window of widget may take: the available area of its screen, or of
// the primary screen when it has none.
QRect AvailableScreenArea(const QWidget* widget);

// A window size held to the available area of widget's screen.
QSize HeldToScreen(const QWidget* widget, QSize size);

}  // namespace platform
