#pragma once

#include <QPixmap>

namespace sabrevin {

// The program's icon: a drawn card, the 9 of the first suit.
QPixmap ProgramIcon();

}  // namespace sabrevin
