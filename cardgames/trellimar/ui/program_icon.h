#pragma once

#include <QPixmap>

namespace trellimar {

// The program's icon: a drawn card, the ace of spades with its large glyph.
QPixmap ProgramIcon();

}  // namespace trellimar
