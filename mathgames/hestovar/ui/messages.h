#pragma once

#include <string>

#include "common/program_context.h"

class QWidget;

namespace zolbery {
class FNDialog;
}  // namespace zolbery

namespace hestovar {

// The platform's plain message box, titled with the program's name; the button pressed.
int PlainMessage(common::ProgramContext& ctx, QWidget* parent, const std::string& prompt, int style = 0);

// Asks "OverWrite file: <name> ?" when the file holds something; false only on No.
bool ConfirmOverwrite(common::ProgramContext& ctx, QWidget* parent, const std::string& name);

// Sets up a file-name dialog control for puzzle files and asks for one ("OPEN" or "SAVE"); "" when
// the user cancelled. An existing file chosen for saving is taken without a question. The current
// directory is the same afterwards.
std::string AskPuzzleFile(common::ProgramContext& ctx, zolbery::FNDialog& dialog, const char* title, const char* mode);
}  // namespace hestovar
