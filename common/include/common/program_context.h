#pragma once

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/core/scheme_colors.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/update_lock.h"

namespace common {

// What the shared components read of a program: its folder, product name, sound switch and
// colour table, and the services every window of it uses. Each program's state holds one; a test
// builds a fresh one.
struct ProgramContext {
  ProgramContext();
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  std::string AppPath;       // the program folder, with a trailing separator
  std::string ProductName;   // "Quandrel", "Wistrane", ...
  // The program file name without extension ("quandrel"): the help page's and the configuration
  // file's names start with it.
  std::string ProductFile;
  int SoundOn = 1;
  int TrueValue = 1;
  int FalseValue = 0;
  platform::SchemeColorTable SchemeColors{};
  int SchemePanelIndex = 4;

  platform::Random random;
  std::unique_ptr<platform::SoundPlayer> sound;
  std::unique_ptr<platform::DialogSeam> dialogs;
  platform::UpdateLock updateLock;

  // The path of a file in the program folder.
  std::string PathOf(const std::string& name) const { return AppPath + name; }
};

}  // namespace common
