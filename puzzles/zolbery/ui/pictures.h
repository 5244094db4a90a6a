#pragma once

#include <QPixmap>

namespace zolbery {

// The pictures of the main window's three icon buttons and the program's icon, drawn in code.
QPixmap SolvePicture();
QPixmap ResetPicture();
QPixmap NewPicture();
// Three piles of number boxes, 32 by 32 pixels.
QPixmap ProgramIcon();

}  // namespace zolbery
