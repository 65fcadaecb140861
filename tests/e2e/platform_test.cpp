// Where both X and Wayland are named, the program shows its windows where Qt would, if that
// display opens, and on the other one otherwise; a platform that it cannot use, or that Qt cannot
// start, is said so in a line of its own, with exit code 1. Each test has an X server (Xvfb) and
// a Wayland compositor (weston) of its own.
#include <gtest/gtest.h>

#include "e2e/script_run.h"
#include "e2e/system_call_shim.h"
#include "e2e/wayland_server.h"
#include "e2e/x_server.h"

namespace tavimar::testing {
namespace {

enum class Named { Working, Gone, Unset };

struct PlatformCase {
  const char* what;
  Named x;
  Named wayland;
  const char* qtPlatform;  // QT_QPA_PLATFORM, or null
  const char* shim;        // what the system call shim hides, or null
  const char* shownOn;     // "x" or "wayland"; null where the program says why not
  QString said;            // its one line on standard error then
};

// Where the main window of a run that answers `state` is: on the X server, or on the compositor
// (whose protocol the run logs on standard error).
QString ShownOn(const XServer& x, const QString& log) {
  const bool onX = !x.Tool("xdotool", {"search", "--name", "Lottery Analyzer$"}).trimmed().isEmpty();
  const bool onWayland = log.contains("xdg_toplevel@") && log.contains("Lottery Analyzer\")");
  return onX == onWayland ? QString("%1 and %2").arg(onX).arg(onWayland) : onX ? "x" : "wayland";
}

TEST(Platform, IsTheOneQtWouldTakeWhereItOpensAndOneThatCannotStartIsSaidSo) {
  const QString missing = MissingTools({"Xvfb", "xdotool"}) + MissingWaylandTools();
  if (!missing.isEmpty()) {
    if (ToolsRequired()) FAIL() << "needs " << missing.toStdString();
    GTEST_SKIP() << "needs " << missing.toStdString();
  }
  const XServer x(false);
  ASSERT_EQ(x.Problem().toStdString(), "");
  const WaylandServer wayland;
  ASSERT_EQ(wayland.Problem().toStdString(), "");
  const QString gone = UnusedDisplay();
  const QString notInstalled = "tavimar5: the Wayland display " + wayland.Name() +
                               " needs Qt's platform plugin \"wayland\", which is not installed (qt6-wayland)\n";
  const PlatformCase cases[] = {
      {"Wayland beside X", Named::Working, Named::Working, nullptr, nullptr, "wayland", {}},
      {"Wayland beside a stale DISPLAY", Named::Gone, Named::Working, nullptr, nullptr, "wayland", {}},
      {"X beside a stale WAYLAND_DISPLAY", Named::Working, Named::Gone, nullptr, nullptr, "x", {}},
      {"X asked for beside Wayland", Named::Working, Named::Working, "xcb", nullptr, "x", {}},
      // X before Wayland in the user's list: X is taken where the program's probe opens it.
      {"X first in the user's list", Named::Working, Named::Working, "xcb;wayland", nullptr, "x", {}},
      {"X first in the user's list, gone", Named::Gone, Named::Working, "xcb;wayland", nullptr, "wayland", {}},
      {"Wayland without Qt's plugin, beside X", Named::Working, Named::Working, nullptr, "no-wayland-plugin", "x", {}},
      {"Wayland without Qt's plugin, alone", Named::Unset, Named::Working, nullptr, "no-wayland-plugin", nullptr,
       notInstalled},
      {"Wayland with a plugin that does not load", Named::Unset, Named::Working, nullptr, "broken-wayland-plugin",
       nullptr, "tavimar5: cannot show the windows: Qt's platform plugin \"wayland\" did not start\n"},
      {"a platform Qt does not have", Named::Working, Named::Working, "nosuch", nullptr, nullptr,
       "tavimar5: cannot show the windows: Qt has no platform plugin \"nosuch\"\n"},
      {"a stale WAYLAND_DISPLAY alone", Named::Unset, Named::Gone, nullptr, nullptr, nullptr,
       "tavimar5: cannot open the Wayland display wayland-gone\n"},
      {"no display", Named::Unset, Named::Unset, nullptr, nullptr, nullptr,
       "tavimar5: no display: set DISPLAY or WAYLAND_DISPLAY\n"},
  };
  for (const PlatformCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run;
    QProcessEnvironment environment = wayland.Environment(OffscreenEnvironment());
    environment.remove("WAYLAND_DISPLAY");
    if (c.x != Named::Unset) environment.insert("DISPLAY", c.x == Named::Working ? x.Name() : gone);
    if (c.wayland != Named::Unset) {
      environment.insert("WAYLAND_DISPLAY", c.wayland == Named::Working ? wayland.Name() : QString("wayland-gone"));
    }
    if (c.qtPlatform != nullptr) environment.insert("QT_QPA_PLATFORM", c.qtPlatform);
    if (c.shim != nullptr) environment = WithSystemCallShim(environment, c.shim);
    if (c.shownOn != nullptr) environment.insert("WAYLAND_DEBUG", "client");
    // Windows that are shown, driven by a script so that the test knows when they are up.
    ProgramProcess program(
        QStringList{"--data", run.DataFile()} + (c.shownOn != nullptr ? QStringList{"--script", "-"} : QStringList{}),
        {environment});
    if (c.shownOn != nullptr) {
      ASSERT_TRUE(program.Answers());
      EXPECT_EQ(ShownOn(x, program.Err()).toStdString(), c.shownOn);
    }
    const RunResult ended = program.Finish();
    EXPECT_EQ(ended.exitCode, c.shownOn != nullptr ? 0 : 1);
    if (c.shownOn == nullptr) {
      EXPECT_EQ(ended.err.toStdString(), c.said.toStdString());
    }
  }
}

}  // namespace
}  // namespace tavimar::testing
