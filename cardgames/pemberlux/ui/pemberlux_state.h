#pragma once

#include "common/program_context.h"
#include "pemberlux/model/klondike_table.h"
#include "numberdeck/config_file.h"
#include "platform/core/color.h"

namespace pemberlux {

// The program-wide state of the Klondike program: what the shared components read (in ctx), the
// table, and the settings the configuration file and the options window change. The main window
// holds it; tests build a fresh one with their own context.
struct PemberluxState {
  explicit PemberluxState(common::ProgramContext& context) : ctx(context) {}

  common::ProgramContext& ctx;
  KlondikeTable table;
  // SoundOn lives in ctx (the sound playing reads it there); settings.SoundOn is only what the
  // configuration file holds.
  numberdeck::CfgSettings settings;
  // The message box's text colour.
  platform::Color DarkColor = platform::RGB(28, 28, 28);
};

}  // namespace pemberlux
