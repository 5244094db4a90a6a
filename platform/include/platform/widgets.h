#pragma once

#include <QPalette>
#include <QPixmap>

#include <string>

#include "platform/core/color.h"

class QWidget;

namespace platform {

// Places a widget by a position and size in twips.
void PlaceInTwips(QWidget* widget, int left, int top, int width, int height);

// Sets one colour role of a widget's palette to a whole-number colour (system colours translated).
void SetColorRole(QWidget* widget, QPalette::ColorRole role, Color colour);

// A picture as the bytes of a PNG file, and back; a null picture is "" and "" gives a null picture.
// Pictures of persisted control properties are kept this way.
std::string PictureToPng(const QPixmap& picture);
QPixmap PictureFromPng(const std::string& bytes);

}  // namespace platform
