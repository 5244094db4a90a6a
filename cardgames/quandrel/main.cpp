// The free-cell program. Built twice from this file: as quandrel and, under another product name,
// as wistrane; PRODUCT_NAME and PRODUCT_FILE tell the builds apart.

#include <memory>

#include "common/run_program.h"
#include "quandrel/ui/form1.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv, {PRODUCT_FILE, PRODUCT_NAME},
                            [](common::ProgramContext& ctx) { return std::make_unique<quandrel::Form1>(ctx); });
}
