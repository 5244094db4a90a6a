#pragma once

#include <QPixmap>

namespace ondravel {

// The program's icon, drawn in code: guests seated round a table that carries its country's flag.
QPixmap ProgramIcon();

}  // namespace ondravel
