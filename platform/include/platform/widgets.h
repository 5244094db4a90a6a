#pragma once

#include <QPalette>
#include <QPixmap>

#include <string>

#include "platform/core/color.h"

class QWidget;

namespace platform {

// Places a widget by a position and size in twips.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);
// The same with the edges rounded instead of the size, so that neighbouring controls never overlap
// or gap by rounding; at least one pixel each way.
void PlaceByEdgesInTwips(QWidget* widget, int left, int top, int width, int height);

// Sets one colour role of a widget's palette to a whole-number colour (system colours translated).
void SetColorRole(QWidget* widget, QPalette::ColorRole role, Color colour);

// A picture as the bytes of a PNG file, and back; a null picture is "" and "" gives a null picture.
// Pictures of persisted control properties are kept this way.
std::string PictureToPng(const QPixmap& picture);
QPixmap PictureFromPng(const std::string& bytes);

// The mouse buttons and the shift state as the controls' mouse and key events report them:
// buttons 1 left, 2 right, 4 middle (any other button adds nothing); shift 1 Shift, 2 Ctrl, 4 Alt.
int MouseButtonBits(Qt::MouseButtons buttons);
int ShiftBits(Qt::KeyboardModifiers modifiers);

// Mouse pointers of the screen.
inline constexpr int kDefaultPointer = 0;
inline constexpr int kHourglassPointer = 13;

// The arrow with hourglass (13) while work runs; any other value takes every busy pointer away.
void SetMousePointer(int pointer);

}  // namespace platform
