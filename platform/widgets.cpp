#include "platform/widgets.h"

#include <QBuffer>
#include <QWidget>

#include "platform/core/units.h"
#include "platform/qt_color.h"

namespace platform {

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SetColorRole(QWidget* widget, QPalette::ColorRole role, Color colour) {
  QPalette p = widget->palette();
  p.setColor(role, ToQColor(colour));
  widget->setPalette(p);
}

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

}  // namespace platform
