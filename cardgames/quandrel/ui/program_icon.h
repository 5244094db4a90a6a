#pragma once

#include <QPixmap>

namespace quandrel {

// The program's icon, drawn in code: two number cards, one over the other.
QPixmap ProgramIcon();

}  // namespace quandrel
