#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "common/program_context.h"

namespace common {

// What the entry of a program states about it.
struct ProgramInfo {
  std::string file;     // the program file name without extension ("quandrel"): the application's name
  std::string product;  // the product name ("Quandrel"): captions and the message box
  bool playsSounds = true;
  // Reseeds the generator from the clock at start, for a program whose deals the clock decides.
  bool randomize = false;
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(ProgramContext&)>;

// The whole of a program's main: the Fusion style, the application, the context (the program
// folder entered and kept as AppPath, the product name and file name, the sound player unless the
// program plays none, the dialogs, the generator), the main window made by makeWindow and shown,
// and the event loop. The exit code of the loop.
int RunProgram(int argc, char** argv, const ProgramInfo& info, const WindowMaker& makeWindow);

}  // namespace common
