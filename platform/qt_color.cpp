/*
 * Converts Color to QColor through TranslateColor, and back without alpha.
 */
#include "platform/qt_color.h"

namespace platform {

QColor ToQColor(Color c) {
  const Color rgb = TranslateColor(c);
  return QColor(GetRed(rgb), GetGreen(rgb), GetBlue(rgb));
}

Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace platform
