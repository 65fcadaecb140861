// Runs the tests inside a QApplication on Qt's Wayland platform, on a weston of the test's own
// (each test is a process of its own under CTest), out of the caller's session. Where weston or
// Qt's Wayland plugin is missing, the application is offscreen and the tests skip themselves (or
// fail, in CI).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "e2e/own_environment.h"
#include "e2e/wayland_server.h"

int main(int argc, char** argv) {
  auto environment = std::make_unique<tavimar::testing::OwnEnvironment>();
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<tavimar::testing::WaylandServer> weston;
  if (!GTEST_FLAG_GET(list_tests) && tavimar::testing::MissingWaylandTools().isEmpty()) {
    weston = std::make_unique<tavimar::testing::WaylandServer>();
    if (!weston->Problem().isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(weston->Problem()));
      return 1;
    }
    qputenv("XDG_RUNTIME_DIR", weston->RuntimeFolder().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", weston->Name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  // Qt 6.4's Wayland plugin may wait for good in its own teardown (its event thread waits for a
  // read that the main thread began), as the program knows: the tests end without it, and weston
  // goes with this process (it is told so when it starts).
  if (weston) {
    std::fflush(nullptr);
    environment.reset();
    std::_Exit(result);
  }
  return result;
}
