// The Klondike program.

#include <memory>

#include "common/run_program.h"
#include "pemberlux/ui/form1.h"

// Runs the shared program frame under the program's names; the lambda builds the main form from
// the context.
int main(int argc, char** argv) {
  return common::RunProgram(argc, argv, {"pemberlux", "Pemberlux"},
                            [](common::ProgramContext& ctx) { return std::make_unique<pemberlux::Form1>(ctx); });
}
