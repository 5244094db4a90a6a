#pragma once

#include <string>

#include "common/about_form.h"
#include "common/help_form.h"
#include "common/program_context.h"

namespace zolbery {

// The "About" menu item of the puzzles: shows the about box modally, then lets pending events run.
void ShowAboutBox(common::AboutForm& about);

// The "Help" menu item of the card-grid puzzle: shows page, a file of the program folder, in the
// common help window without blocking, then lets pending events run.
void ShowHelpPage(const common::ProgramContext& ctx, common::Form4& help, const std::string& page);

}  // namespace zolbery
