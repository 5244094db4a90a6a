// The suit-run solitaire.

#include <memory>

#include "common/run_program.h"
#include "trellimar/ui/form1.h"

// Hands the program's names, a false playsSounds and a true randomize flag to RunProgram, whose
// result becomes the exit code.
int main(int argc, char** argv) {
  // The factory lambda gives RunProgram a new Form1 built on the context it passes in.
  return common::RunProgram(argc, argv, {"trellimar", "Trellimar", /*playsSounds=*/false, /*randomize=*/true},
                            [](common::ProgramContext& ctx) { return std::make_unique<trellimar::Form1>(ctx); });
}
