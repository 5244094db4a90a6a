/*
 * Helpers that place widgets by twip measures, set palette colours, turn pixmaps into PNG bytes
 * and back, pack mouse buttons and modifiers into bit masks, and switch the busy pointer.
 */
#include "platform/widgets.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QWidget>

#include <algorithm>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace platform {

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Each edge is converted on its own, so widgets sharing an edge in twips share it in pixels; the
// size is at least one pixel.
void PlaceByEdgesInTwips(QWidget* widget, int left, int top, int width, int height) {
  const int x0 = TwipsToPixels(left);
  const int y0 = TwipsToPixels(top);
  const int x1 = TwipsToPixels(left + width);
  const int y1 = TwipsToPixels(top + height);
  widget->setGeometry(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0));
}

void SetColorRole(QWidget* widget, QPalette::ColorRole role, Color colour) {
  QPalette p = widget->palette();
  p.setColor(role, ToQColor(colour));
  widget->setPalette(p);
}

// A null picture gives an empty string, which PictureFromPng turns back into a null picture.
std::string PictureToPng(const QPixmap& picture) {
  if (picture.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes.toStdString();
}

QPixmap PictureFromPng(const std::string& bytes) {
  QPixmap picture;
  if (!bytes.empty()) picture.loadFromData(QByteArray::fromStdString(bytes), "PNG");
  return picture;
}

// Left 1, right 2, middle 4; left with middle gives 5, other buttons are dropped.
int MouseButtonBits(Qt::MouseButtons buttons) {
  int bits = 0;
  if (buttons & Qt::LeftButton) bits |= 1;
  if (buttons & Qt::RightButton) bits |= 2;
  if (buttons & Qt::MiddleButton) bits |= 4;
  return bits;
}

// Shift 1, Control 2, Alt 4.
int ShiftBits(Qt::KeyboardModifiers modifiers) {
  int bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= 1;
  if (modifiers & Qt::ControlModifier) bits |= 2;
  if (modifiers & Qt::AltModifier) bits |= 4;
  return bits;
}

// The hourglass pushes one more override each call; any other value pops every override, pushed
// here or elsewhere.
void SetMousePointer(int pointer) {
  if (pointer == kHourglassPointer) {
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    return;
  }
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace platform
