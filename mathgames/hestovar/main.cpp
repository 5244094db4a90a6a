// The card-grid puzzle.

#include <memory>

#include "common/run_program.h"
#include "hestovar/ui/form1.h"

int main(int argc, char** argv) {
  // The factory builds the main window from the runner's context; the pair names the program.
  return common::RunProgram(argc, argv, {"hestovar", "Hestovar"},
                            [](common::ProgramContext& ctx) { return std::make_unique<hestovar::Form1>(ctx); });
}
