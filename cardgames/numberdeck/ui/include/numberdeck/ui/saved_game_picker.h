#pragma once

// The dialog that picks a saved game file, opened the same way by every number-deck main window.

#include <string>

#include <QString>

#include "numberdeck/ui/activity.h"

namespace common {
class FNDialog;
}  // namespace common

namespace numberdeck {

// Asks in dialog for a saved game file ("*.gam", named "<name> Game File", with name as title) in
// the program's folder appPath, the activity Asking meanwhile; gives the path, empty when the
// player cancelled. The current folder is the same afterwards.
QString PickSavedGameFile(common::FNDialog& dialog, const std::string& appPath, const QString& name,
                          Activity& activity);

}  // namespace numberdeck
