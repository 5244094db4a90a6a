#pragma once

#include <QPixmap>

namespace pemberlux {

// The pictures of the command buttons, drawn in code: one for each command.
enum class Command { LoadGame, SaveGame, Scores, Options, NewGame, Restore, About, Help, Exit, Undo };

// A picture of size pixels square for the command.
QPixmap CommandPicture(Command command, int size);
// The program's icon: two number cards, one lying face down.
QPixmap ProgramIcon();

}  // namespace pemberlux
