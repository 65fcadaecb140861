// Runs the tests inside a QApplication on Qt's offscreen platform, out of the caller's session:
// no scale, theme or accessibility of its, and none of the machine's printers. A program that is
// run at a scale of the screens is given it as TAVIMAR5_TEST_SCALE_FACTOR, which no session has.
#include <gtest/gtest.h>

#include <QApplication>

#include "e2e/own_environment.h"

int main(int argc, char** argv) {
  const tavimar::testing::OwnEnvironment environment;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (const QByteArray scale = qgetenv("TAVIMAR5_TEST_SCALE_FACTOR"); !scale.isEmpty())
    qputenv("QT_SCALE_FACTOR", scale);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
