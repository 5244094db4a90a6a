#pragma once

#include <functional>
#include <string>

#include "common/program_context.h"

class QDialog;
class QWidget;

namespace zolbery {
class FNDialog;
}  // namespace zolbery

namespace hestovar {

// The platform's plain message box, titled with the program's name; the button pressed.
int PlainMessage(common::ProgramContext& ctx, QWidget* parent, const std::string& prompt, int style = 0);

// Asks "OverWrite file: <name> ?" when the file holds something; false only on No.
bool ConfirmOverwrite(common::ProgramContext& ctx, QWidget* parent, const std::string& name);

// Shows a window of the program modally through the dialog seam as the question kind; the answer
// is what button() says once the window has closed, or the script's answer in tests.
int ShowModalThroughSeam(common::ProgramContext& ctx, QDialog& window, const char* kind,
                         const std::function<int()>& button);

// Sets up a file-name dialog control for puzzle files and asks for one ("OPEN" or "SAVE"); "" when
// the user cancelled. The current directory is the same afterwards.
std::string AskPuzzleFile(common::ProgramContext& ctx, zolbery::FNDialog& dialog, const char* title, const char* mode);
}  // namespace hestovar
