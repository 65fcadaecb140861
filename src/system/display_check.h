#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavimar::system {

// What the choice of the window platform reads from outside, before the application is built.
struct DisplayEnvironment {
  std::optional<std::string> qtPlatform;      // QT_QPA_PLATFORM, when set and not empty
  std::optional<std::string> xDisplay;        // DISPLAY
  std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
  bool waylandSession = false;                // XDG_SESSION_TYPE is "wayland"
  std::set<std::string> installedPlatforms;   // the platform plugins in Qt's plugin folders, by name
};

// Whether the display that the environment names can be opened: the X server of DISPLAY, and
// the Wayland compositor of WAYLAND_DISPLAY (wayland-0 where it is not set).
struct DisplayProbes {
  std::function<bool()> xOpens;
  std::function<bool()> waylandOpens;
};

// The platform that Qt is to use, which is then all that Qt may try: `platform` is empty when
// there is none, and `problem` says why.
//
// An X display that is the last Qt may try is not opened here, as Qt's own start opens it anyway
// (a second connection would cost every start of the windows): then `failure` says what to tell
// where it does not open, and Qt falls back to the offscreen platform instead of aborting, so
// that the program sees that it did not.
struct PlatformChoice {
  std::string platform;  // "wayland", "xcb", "offscreen", or what QT_QPA_PLATFORM names
  std::string problem;
  std::string failure;  // where the display of `platform` is left to Qt to open

  // What Qt is to be given as QT_QPA_PLATFORM.
  std::string QtPlatforms() const;
  // Whether Qt, which started the platform it names so, started `platform`.
  bool StartedAs(std::string_view qtPlatformName) const;
};

// Qt's own choice, checked before Qt tries it (a platform that fails to start makes Qt abort):
// what QT_QPA_PLATFORM names, in its order where it names several; otherwise Wayland where the
// session is Wayland and Qt's Wayland plugin is installed, then X. The first whose display opens
// is taken (an X display tried last is taken unopened, as above). `canRunWithout`: a run that
// shows no window to anyone (a script) goes on offscreen where no display is named at all.
PlatformChoice ChoosePlatform(const DisplayEnvironment& environment, const DisplayProbes& probes, bool canRunWithout);

// The environment of this process, with the platform plugins found in the folders that
// `pluginFolders` gives: asked only where a Wayland platform may be chosen, the one plugin whose
// presence is checked (Qt's own start-up names the plugins again).
DisplayEnvironment ReadDisplayEnvironment(const std::function<std::vector<std::string>()>& pluginFolders);

// Probes that open (and close again) a connection to each display.
DisplayProbes SystemDisplayProbes();

// Why Qt could not start the platform it was given: `installed` tells whether Qt found its plugin.
std::string PlatformStartProblem(std::string_view platform, bool installed);

}  // namespace tavimar::system
