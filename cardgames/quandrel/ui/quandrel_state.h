#pragma once

#include <string>

#include "common/program_context.h"
#include "numberdeck/config_file.h"
#include "numberdeck/freecell/free_cell_table.h"
#include "platform/core/color.h"

namespace quandrel {

// The program-wide state of the free-cell program: what the shared components read (in ctx), the
// table, and the settings the configuration file and the options window change. One per program;
// the main window holds it, tests build a fresh one with their own context.
struct QuandrelState {
  explicit QuandrelState(common::ProgramContext& context) : ctx(context) {}

  common::ProgramContext& ctx;

  numberdeck::FreeCellTable table;

  // SoundOn lives in ctx (the sound playing reads it there); settings.SoundOn is only what the
  // configuration file holds.
  numberdeck::CfgSettings settings;

  // Indicator colours and the message box's text colour.
  platform::Color DoneColor = platform::RGB(64, 200, 64);
  platform::Color AlertColor = platform::RGB(180, 9, 9);
  platform::Color DarkColor = platform::RGB(28, 28, 28);
};

}  // namespace quandrel
