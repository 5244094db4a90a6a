#pragma once

// The windows every number-deck main window opens the same way: the help page and the about box,
// each made on first use and kept for the life of the window, and the dialog that picks a saved
// game file.

#include <string>

#include <QPixmap>
#include <QString>

#include "common/program_context.h"
#include "numberdeck/ui/activity.h"

class QWidget;

namespace common {
class AboutForm;
class FNDialog;
class Form4;
class MessageBox;
}  // namespace common

namespace numberdeck {

// Shows the help page at path in help, making the help window over parent on first use.
void ShowHelpPage(common::Form4*& help, common::ProgramContext& ctx, const std::string& path, QWidget* parent);

// Shows about with text and icon as a modal box, making it over parent on first use; the activity
// is Asking while it is up.
void ShowAboutBox(common::AboutForm*& about, common::ProgramContext& ctx, const std::string& text,
                  const QPixmap& icon, QWidget* parent, Activity& activity);

// Puts away the windows the main window made before the program ends; any of them may be null.
void PutAwayOwnWindows(common::Form4* help, common::AboutForm* about, QWidget* options, common::MessageBox& msg);

// Asks in dialog for a saved game file ("*.gam", named "<name> Game File", with name as title) in
// the program's folder appPath, the activity Asking meanwhile; gives the path, empty when the
// player cancelled. The current folder is the same afterwards.
QString PickSavedGameFile(common::FNDialog& dialog, const std::string& appPath, const QString& name,
                          Activity& activity);

}  // namespace numberdeck
