// The guest-seating card game Ondravel.

#include <memory>

#include "common/run_program.h"
#include "ondravel/ui/form1.h"

// Passes the program's short and display names, and a factory for the main window, to the shared
// runner and returns its exit code.
int main(int argc, char** argv) {
  return common::RunProgram(argc, argv, {"ondravel", "Ondravel"},
                            [](common::ProgramContext& ctx) { return std::make_unique<ondravel::Form1>(ctx); });
}
