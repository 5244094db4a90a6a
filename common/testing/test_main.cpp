#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>

// Window tests run offscreen with the style the programs use.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
