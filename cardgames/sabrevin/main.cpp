// The card-style free-cell program.

#include <memory>

#include "common/run_program.h"
#include "sabrevin/ui/form1.h"

int main(int argc, char** argv) {
  // main returns RunProgram's result, and the lambda builds the Form1 window from the context it
  // is handed.
  return common::RunProgram(argc, argv, {"sabrevin", "Sabrevin"},
                            [](common::ProgramContext& ctx) { return std::make_unique<sabrevin::Form1>(ctx); });
}
