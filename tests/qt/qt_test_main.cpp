// Runs the tests inside a QApplication on Qt's offscreen platform, out of the caller's session:
// no scale, theme or accessibility of its, and none of the machine's printers.
#include <gtest/gtest.h>

#include <QApplication>

#include "e2e/own_environment.h"

int main(int argc, char** argv) {
  const tavimar::testing::OwnEnvironment environment;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
