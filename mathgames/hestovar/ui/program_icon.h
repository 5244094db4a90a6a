#pragma once

#include <QPixmap>

namespace hestovar {

// The program's icon, drawn in code: four cells of the card grid, each with its suit and number.
QPixmap ProgramIcon();

}  // namespace hestovar
