#include <gtest/gtest.h>

#include <QApplication>

#include "common/program_style.h"

// Window tests run offscreen with the style the programs use.
int main(int argc, char** argv) {
  // Tests never need a display, also when listed by CTest before they run.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication::setStyle(common::MakeProgramStyle());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
