#include "e2e/own_environment.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace tavimar::testing {
namespace {

// Whole families: Qt's (platform, scale, style and theme, accessibility, logging, plugins), the
// compositor's, the buses', the kind of session, the printer server's.
constexpr std::array<std::string_view, 6> kSessionPrefixes = {"QT_",     "WAYLAND_",     "DBUS_",
                                                              "AT_SPI_", "XDG_SESSION_", "CUPS_"};
constexpr std::array<std::string_view, 19> kSessionNames = {
    // The X display, and what a desktop hands the programs it starts.
    "DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID", "XMODIFIERS",
    // The desktop, by which Qt picks a platform theme.
    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
    // Accessibility, the default printer.
    "NO_AT_BRIDGE", "PRINTER", "LPDEST",
    // The user's folders: the runtime folder holds the sockets of the session's compositor and of
    // the program's running copies, the others the user's settings (Qt's logging rules, the
    // fonts') and data.
    "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"};

// /dev/null is no folder, so nothing can listen there.
constexpr const char* kNoPrinterServer = "/dev/null/cups.sock";
constexpr const char* kNoSessionBus = "unix:path=/dev/null/session-bus";

void Set(const char* name, const std::string& value) {
  if (::setenv(name, value.c_str(), 1) != 0) throw std::system_error(errno, std::generic_category(), name);
}

std::filesystem::path MadeFolder(const std::filesystem::path& path) {
  if (::mkdir(path.c_str(), S_IRWXU) != 0) throw std::system_error(errno, std::generic_category(), path.string());
  return path;
}

}  // namespace

bool IsSessionVariable(std::string_view name) {
  return std::ranges::any_of(kSessionPrefixes, [name](std::string_view prefix) { return name.starts_with(prefix); }) ||
         std::ranges::find(kSessionNames, name) != kSessionNames.end();
}

void LeaveTheCallersSession() {
  // Names first: unsetting changes the array being read.
  std::vector<std::string> names;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    if (IsSessionVariable(name)) names.emplace_back(name);
  }
  for (const std::string& name : names) ::unsetenv(name.c_str());
  Set("CUPS_SERVER", kNoPrinterServer);
  Set("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus);
}

OwnEnvironment::OwnEnvironment() {
  LeaveTheCallersSession();
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/tavimar5-test-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  folder_ = pattern;
  Set("HOME", MadeFolder(folder_ / "home"));
  Set("XDG_RUNTIME_DIR", MadeFolder(folder_ / "runtime"));
}

OwnEnvironment::~OwnEnvironment() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace tavimar::testing
