// The number-pile puzzle.

#include <memory>

#include "common/run_program.h"
#include "zolbery/ui/form1.h"

// Hands the program's names and a factory for the Form1 main window to RunProgram.
int main(int argc, char** argv) {
  return common::RunProgram(argc, argv, {"zolbery", "Zolbery"},
                            [](common::ProgramContext& ctx) { return std::make_unique<zolbery::Form1>(ctx); });
}
