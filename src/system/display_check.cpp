#include "system/display_check.h"

#include <dirent.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>

namespace tavimar::system {
namespace {

constexpr std::string_view kX = "xcb";
constexpr std::string_view kWayland = "wayland";
constexpr std::string_view kOffscreen = "offscreen";
// Where the session names no Wayland display, libwayland and Qt take this one.
constexpr std::string_view kNoDisplay = "no display: set DISPLAY or WAYLAND_DISPLAY";
constexpr std::string_view kDefaultWaylandDisplay = "wayland-0";
// The plugin file of a platform is libqNAME.so, but for the generic Wayland one.
constexpr std::string_view kPluginPrefix = "libq";
constexpr std::string_view kPluginSuffix = ".so";
constexpr std::string_view kGenericWaylandPlugin = "wayland-generic";

struct CloseListing {
  void operator()(DIR* listing) const { ::closedir(listing); }
};
struct CloseLibrary {
  void operator()(void* library) const { ::dlclose(library); }
};

// A display's client library, loaded only to probe the display, so that the program links none:
// the platform plugin that shows the windows there loads it anyway.
class ClientLibrary {
 public:
  explicit ClientLibrary(const char* soname) : library_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

  // The function `name` of the library, or null where the library or the function is missing.
  template <typename Function>
  Function* Find(const char* name) const {
    return library_ != nullptr ? reinterpret_cast<Function*>(::dlsym(library_.get(), name)) : nullptr;
  }

 private:
  std::unique_ptr<void, CloseLibrary> library_;
};

// Unset and set-but-empty stay apart here; a caller that wants them treated alike has to test for
// it.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// A platform's name without its options ("xcb:foo" is xcb).
std::string_view BaseOf(std::string_view platform) { return platform.substr(0, platform.find(':')); }

bool IsWayland(std::string_view platform) { return BaseOf(platform).starts_with(kWayland); }

// Empty entries are dropped: "wayland;;xcb" gives two names, and ";" gives none, which leaves
// ChoosePlatform with nothing to try.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    if (const std::string_view name = list.substr(0, end); !name.empty()) names.emplace_back(name);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return names;
}

// The platforms Qt would try, in order, where QT_QPA_PLATFORM names none.
std::vector<std::string> QtDefaultOrder(const DisplayEnvironment& environment) {
  std::vector<std::string> order;
  if (environment.waylandDisplay || environment.waylandSession) order.emplace_back(kWayland);
  order.emplace_back(kX);
  return order;
}

std::string WaylandName(const DisplayEnvironment& environment) {
  return environment.waylandDisplay.value_or(std::string(kDefaultWaylandDisplay));
}

// Whether a platform can be used, and if not, why (nothing where that is no news: X, tried
// after Wayland, with no DISPLAY set). `unopened`: an X display taken without opening it, and
// what to say where it does not open.
struct Verdict {
  bool usable = true;
  std::string problem;
  std::string unopened{};
};

// `last` matters only for X and `userChose` only for the wording of a missing DISPLAY. The verdict
// covers this one platform; joining the reasons is the caller's work.
Verdict Try(std::string_view platform, const DisplayEnvironment& environment, const DisplayProbes& probes,
            bool userChose, bool last) {
  const std::string base(BaseOf(platform));
  if (IsWayland(platform)) {
    // Tested before the probe, so that a missing plugin is named as the cause and no connection is
    // opened for it. The name is matched without options: "wayland-egl:foo" needs "wayland-egl".
    if (!environment.installedPlatforms.contains(base)) {
      return {false, "the Wayland display " + WaylandName(environment) + " needs Qt's platform plugin \"" + base +
                         "\", which is not installed (qt6-wayland)"};
    }
    if (!probes.waylandOpens()) return {false, "cannot open the Wayland display " + WaylandName(environment)};
  } else if (base == kX) {
    if (!environment.xDisplay) {
      return {false, userChose ? "no display for QT_QPA_PLATFORM=" + std::string(platform) + ": set DISPLAY" : ""};
    }
    const std::string closed = "cannot open the display " + *environment.xDisplay;
    // Usable, yet with the text to show if Qt fails to open it; an X display with another platform
    // after it has to be probed, or that one would never get its turn.
    if (last) return {true, {}, closed};
    if (!probes.xOpens()) return {false, closed};
  }
  // Platforms other than Wayland and X, such as offscreen, come here unprobed and count as usable.
  return {};
}

PlatformChoice Chosen(std::string platform) { return {std::move(platform), {}, {}}; }

}  // namespace

// `problem` is filled only where `platform` stays empty; a platform taken on trust carries its
// text in `failure` instead.
PlatformChoice ChoosePlatform(const DisplayEnvironment& environment, const DisplayProbes& probes, bool canRunWithout) {
  const bool userChose = environment.qtPlatform.has_value();
  if (!userChose && !environment.xDisplay && !environment.waylandDisplay) {
    // A Wayland session's compositor at its default place, as Qt would find it.
    if (environment.waylandSession && Try(kWayland, environment, probes, false, false).usable)
      return Chosen(std::string(kWayland));
    if (canRunWithout) return Chosen(std::string(kOffscreen));
    return {{}, std::string(kNoDisplay), {}};
  }
  std::string problems;
  const auto add = [&problems](const std::string& problem) {
    if (!problem.empty()) problems += (problems.empty() ? "" : "; ") + problem;
  };
  const std::vector<std::string> order = userChose ? SplitList(*environment.qtPlatform) : QtDefaultOrder(environment);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // With both displays set the order is wayland, xcb: at i = 0 `last` is false, at i = 1 (2 ==
    // 2) it is true, so X is taken unopened once Wayland has failed.
    const Verdict verdict = Try(order[i], environment, probes, userChose, i + 1 == order.size());
    if (!verdict.usable) {
      add(verdict.problem);
      continue;
    }
    PlatformChoice choice = Chosen(order[i]);
    if (!verdict.unopened.empty()) {
      // The reasons of the platforms passed over go in too, as in "cannot open the Wayland display
      // wayland-0; cannot open the display :0".
      add(verdict.unopened);
      choice.failure = problems;
    }
    return choice;
  }
  return {{}, problems.empty() ? std::string(kNoDisplay) : problems, {}};
}

// An X display left unopened gives "xcb;offscreen"; a platform without a `failure` is given alone.
std::string PlatformChoice::QtPlatforms() const {
  return failure.empty() ? platform : platform + ";" + std::string(kOffscreen);
}

// Without a `failure` Qt was given no fallback, so there is nothing to tell apart. Otherwise
// options are cut off before comparing: "xcb:foo" matches a started "xcb", while "offscreen" shows
// that X did not open.
bool PlatformChoice::StartedAs(std::string_view qtPlatformName) const {
  return failure.empty() || qtPlatformName == BaseOf(platform);
}

DisplayEnvironment ReadDisplayEnvironment(const std::function<std::vector<std::string>()>& pluginFolders) {
  DisplayEnvironment environment;
  if (auto platform = Variable("QT_QPA_PLATFORM"); platform && !platform->empty()) environment.qtPlatform = platform;
  environment.xDisplay = Variable("DISPLAY");
  environment.waylandDisplay = Variable("WAYLAND_DISPLAY");
  // An unset variable compares unequal to the text, so it counts as no Wayland session.
  environment.waylandSession = Variable("XDG_SESSION_TYPE") == std::string(kWayland);
  const bool mayBeWayland = environment.qtPlatform ? environment.qtPlatform->find(kWayland) != std::string::npos
                                                   : environment.waylandDisplay || environment.waylandSession;
  // Leaving the plugin set empty does no harm here: Try looks into it for Wayland platforms only,
  // and none can come up.
  if (!mayBeWayland) return environment;
  for (const std::string& folder : pluginFolders()) {
    const std::unique_ptr<DIR, CloseListing> listing(::opendir(folder.c_str()));
    if (listing == nullptr) continue;
    while (const dirent* entry = ::readdir(listing.get())) {
      std::string_view name = entry->d_name;
      if (!name.starts_with(kPluginPrefix) || !name.ends_with(kPluginSuffix)) continue;
      // "libqxcb.so" has 10 characters, less 4 and 3 leaves "xcb". Prefix and suffix cannot
      // overlap, so the length never goes below zero. The set stores its own copy, as the next
      // readdir may overwrite the entry.
      name = name.substr(kPluginPrefix.size(), name.size() - kPluginPrefix.size() - kPluginSuffix.size());
      environment.installedPlatforms.emplace(name == kGenericWaylandPlugin ? kWayland : name);
    }
  }
  return environment;
}

DisplayProbes SystemDisplayProbes() {
  return {
      [] {
        // A connection is opaque here; xcb_connect gives one even where it fails, to be let go.
        const ClientLibrary xcb("libxcb.so.1");
        const auto connect = xcb.Find<void*(const char*, int*)>("xcb_connect");
        const auto hasError = xcb.Find<int(void*)>("xcb_connection_has_error");
        const auto disconnect = xcb.Find<void(void*)>("xcb_disconnect");
        if (connect == nullptr || hasError == nullptr || disconnect == nullptr) return false;
        void* connection = connect(nullptr, nullptr);
        const bool opened = hasError(connection) == 0;
        disconnect(connection);
        return opened;
      },
      [] {
        // A socket handed down is the process's only way in: taken by the probe, it would be gone.
        if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
        // Probed only where a Wayland platform may be chosen.
        const ClientLibrary wayland("libwayland-client.so.0");
        const auto connect = wayland.Find<void*(const char*)>("wl_display_connect");
        const auto disconnect = wayland.Find<void(void*)>("wl_display_disconnect");
        if (connect == nullptr || disconnect == nullptr) return false;
        void* display = connect(nullptr);
        if (display == nullptr) return false;
        disconnect(display);
        return true;
      },
  };
}

std::string PlatformStartProblem(std::string_view platform, bool installed) {
  const std::string quoted = "\"" + std::string(platform) + "\"";
  return installed ? "cannot show the windows: Qt's platform plugin " + quoted + " did not start"
                   : "cannot show the windows: Qt has no platform plugin " + quoted;
}

}  // namespace tavimar::system
