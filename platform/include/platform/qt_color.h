#pragma once

#include <QColor>

#include "platform/core/color.h"

namespace platform {

// A whole-number colour (system colours translated first) as a QColor, and back.
QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

}  // namespace platform
