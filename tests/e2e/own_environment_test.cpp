// The tests' own environment: of a caller's desktop session, nothing reaches the programs that a
// test starts; what is not the session's (the path, the locale, the sanitizers' options) does.
#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <algorithm>

namespace tavimar::testing {
namespace {

struct Variable {
  const char* name;
  QString callers;  // what the caller has
  QString seen;     // what a program started in the test's environment sees; null: nothing
};

TEST(OwnEnvironment, HoldsNoneOfTheCallersSessionAndTheRestAsItWas) {
  const QString path = qEnvironmentVariable("PATH");
  const Variable variables[] = {
      {"QT_QPA_PLATFORM", "offscreen", {}},
      {"QT_SCALE_FACTOR", "2", {}},
      {"QT_STYLE_OVERRIDE", "fusion", {}},
      {"QT_ACCESSIBILITY", "1", {}},
      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", {}},
      {"QT_LOGGING_RULES", "*.debug=true", {}},
      {"DISPLAY", ":99", {}},
      {"XAUTHORITY", "/home/someone/.Xauthority", {}},
      {"WAYLAND_DISPLAY", "wayland-9", {}},
      {"WAYLAND_SOCKET", "7", {}},
      {"XDG_SESSION_TYPE", "wayland", {}},
      {"XDG_CURRENT_DESKTOP", "KDE", {}},
      {"DESKTOP_SESSION", "plasma", {}},
      {"SESSION_MANAGER", "local/somewhere:@/tmp/.ICE-unix/1", {}},
      {"XDG_ACTIVATION_TOKEN", "a-token", {}},
      {"DESKTOP_STARTUP_ID", "an-id", {}},
      {"AT_SPI_BUS_ADDRESS", "unix:path=/run/user/1000/at-spi/bus", {}},
      {"PRINTER", "office", {}},
      {"LPDEST", "office", {}},
      {"XDG_RUNTIME_DIR", "/run/user/1000", {}},
      {"XDG_CONFIG_HOME", "/home/someone/.config", {}},
      {"XDG_DATA_HOME", "/home/someone/.local/share", {}},
      // Pointed where nothing can be.
      {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", "unix:path=/dev/null/session-bus"},
      {"CUPS_SERVER", "localhost:631", "/dev/null/cups.sock"},
      // Not the session's.
      {"PATH", path, path},
      {"HOME", "/home/someone", "/home/someone"},
      {"LANG", "C.UTF-8", "C.UTF-8"},
      {"TMPDIR", "/var/tmp", "/var/tmp"},
      {"LSAN_OPTIONS", "suppressions=leaks.txt", "suppressions=leaks.txt"},
      {"CI", "true", "true"},
  };
  QProcessEnvironment callers;
  for (const Variable& variable : variables) callers.insert(variable.name, variable.callers);
  QProcess tool;
  tool.setProcessEnvironment(callers);
  tool.start(IN_OWN_ENVIRONMENT, {"env"});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  QMap<QString, QString> seen;
  for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
    seen.insert(line.section('=', 0, 0), line.section('=', 1));
  }
  for (const Variable& variable : variables) {
    SCOPED_TRACE(variable.name);
    EXPECT_EQ(seen.value(variable.name).toStdString(), variable.seen.toStdString());
    EXPECT_EQ(seen.contains(variable.name), !variable.seen.isNull());
  }
  // And nothing else.
  const auto kept = std::ranges::count_if(variables, [](const Variable& variable) { return !variable.seen.isNull(); });
  EXPECT_EQ(seen.size(), kept) << QStringList(seen.keys()).join(' ').toStdString();
}

}  // namespace
}  // namespace tavimar::testing
