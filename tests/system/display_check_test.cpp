// The one choice of the window platform: what Qt would take, checked for exactly what it needs.
#include "system/display_check.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"
#include "system/scale_factor.h"

namespace tavimar::system {
namespace {

// The problem expected where nothing names a display and no script runs.
constexpr const char* kNoDisplay = "no display: set DISPLAY or WAYLAND_DISPLAY";

// One row of the table below. In each row either `platform` or `problem` is filled, never both: a
// choice was made, or there is a reason why none could be.
struct Case {
  const char* what;
  DisplayEnvironment environment;
  // This and `waylandOpens` are the answers the fake probes give if they are called. A row may set
  // one that is never asked for, which `probed` then shows.
  bool xOpens;
  bool waylandOpens;
  bool script;
  std::string platform;  // chosen, or empty
  std::string problem;
  std::string probed;  // the displays the choice opened, in order: "x", "w"
  // What is said where an X display left to Qt does not open, and what Qt is given then.
  std::string failure{};
  // Empty means that Qt is given just `platform`. The rows that choose xcb expect "xcb;offscreen"
  // here.
  std::string qtPlatforms{};
};

// The plugins taken as installed. The second set lacks both Wayland ones, for the rows where a
// Wayland display is named but Qt could not use it.
const std::set<std::string> kWithWayland = {"xcb", "offscreen", "wayland", "wayland-egl"};
const std::set<std::string> kWithoutWayland = {"xcb", "offscreen"};

// Fills the environment by position, so the order must follow the fields of DisplayEnvironment.
// Rows that say nothing more get no Wayland session and all the plugins.
DisplayEnvironment Environment(std::optional<std::string> qtPlatform, std::optional<std::string> x,
                               std::optional<std::string> wayland, bool session = false,
                               const std::set<std::string>& installed = kWithWayland) {
  return {std::move(qtPlatform), std::move(x), std::move(wayland), session, installed};
}

// Each row checks the choice and also which displays were opened to reach it. With "xcb;wayland"
// from the user and a dead X display, X is tried, fails, and Wayland is taken: platform "wayland",
// probed "xw". With X alone nothing is probed, so "X, a script" still chooses xcb although its
// display would not open; the text for that failure is prepared in `failure`.
TEST(ChoosePlatform, TakesQtsOwnChoiceWhereItsDisplayOpensAndSaysWhyNot) {
  const std::optional<std::string> none;
  const Case cases[] = {
      {"no display at all", Environment(none, none, none), false, false, false, "", kNoDisplay, ""},
      {"no display, a script", Environment(none, none, none), false, false, true, "offscreen", "", ""},
      // X, tried last, is left to Qt's own start to open.
      {"X", Environment(none, ":5", none), true, false, false, "xcb", "", "", "cannot open the display :5",
       "xcb;offscreen"},
      {"X, a script", Environment(none, ":96", none), false, false, true, "xcb", "", "", "cannot open the display :96",
       "xcb;offscreen"},
      {"Wayland", Environment(none, none, "wayland-1"), false, true, false, "wayland", "", "w"},
      {"Wayland beside XWayland", Environment(none, ":0", "wayland-1"), true, true, false, "wayland", "", "w"},
      {"Wayland beside a stale DISPLAY", Environment(none, ":96", "wayland-1"), false, true, false, "wayland", "", "w"},
      {"a stale WAYLAND_DISPLAY beside X", Environment(none, ":5", "wayland-9"), true, false, false, "xcb", "", "w",
       "cannot open the Wayland display wayland-9; cannot open the display :5", "xcb;offscreen"},
      {"Wayland without Qt's plugin, beside XWayland", Environment(none, ":0", "wayland-1", true, kWithoutWayland),
       true, true, false, "xcb", "", "",
       "the Wayland display wayland-1 needs Qt's platform plugin \"wayland\", which is not installed (qt6-wayland); "
       "cannot open the display :0",
       "xcb;offscreen"},
      {"Wayland without Qt's plugin, alone", Environment(none, none, "wayland-1", true, kWithoutWayland), false, true,
       false, "",
       "the Wayland display wayland-1 needs Qt's platform plugin \"wayland\", which is not installed (qt6-wayland)",
       ""},
      {"a Wayland session at the default place", Environment(none, none, none, true), false, true, false, "wayland", "",
       "w"},
      {"a Wayland session with no compositor, a script", Environment(none, none, none, true), false, false, true,
       "offscreen", "", "w"},
      {"a Wayland session with no compositor, beside X", Environment(none, ":5", none, true), true, false, false, "xcb",
       "", "w", "cannot open the Wayland display wayland-0; cannot open the display :5", "xcb;offscreen"},
      {"a session said to be X, with Wayland", Environment(none, ":5", "wayland-1"), true, true, false, "wayland", "",
       "w"},
      {"neither opens", Environment(none, ":96", "wayland-9"), false, false, false, "xcb", "", "w",
       "cannot open the Wayland display wayland-9; cannot open the display :96", "xcb;offscreen"},
      {"the user's X beside Wayland", Environment("xcb", ":0", "wayland-1"), true, true, false, "xcb", "", "",
       "cannot open the display :0", "xcb;offscreen"},
      {"the user's X first", Environment("xcb;wayland", ":96", "wayland-1"), false, true, false, "wayland", "", "xw"},
      {"the user's X, no DISPLAY", Environment("xcb", none, "wayland-1"), false, true, true, "",
       "no display for QT_QPA_PLATFORM=xcb: set DISPLAY", ""},
      {"the user's offscreen", Environment("offscreen", ":96", none), false, false, false, "offscreen", "", ""},
      {"the user's Wayland without its plugin", Environment("wayland", ":0", "wayland-1", false, kWithoutWayland), true,
       true, false, "",
       "the Wayland display wayland-1 needs Qt's platform plugin \"wayland\", which is not installed (qt6-wayland)",
       ""},
      {"the user's list, the first gone", Environment("wayland;xcb", ":5", "wayland-9"), true, false, false, "xcb", "",
       "w", "cannot open the Wayland display wayland-9; cannot open the display :5", "xcb;offscreen"},
      {"the user's Wayland with EGL", Environment("wayland-egl", none, "wayland-1"), false, true, false, "wayland-egl",
       "", "w"},
      {"the user's platform of no display", Environment("vnc:size=640x480", none, none), false, false, false,
       "vnc:size=640x480", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string probed;
    // The comma operator first notes the letter of the display and then returns the row's answer,
    // so `probed` spells the calls in order.
    const DisplayProbes probes{[&] { return probed += "x", c.xOpens; }, [&] { return probed += "w", c.waylandOpens; }};
    const PlatformChoice choice = ChoosePlatform(c.environment, probes, c.script);
    EXPECT_EQ(choice.platform, c.platform);
    EXPECT_EQ(choice.problem, c.problem);
    // Catches a display opened needlessly, or in the wrong order, even where the platform chosen
    // is right.
    EXPECT_EQ(probed, c.probed);
    EXPECT_EQ(choice.failure, c.failure);
    EXPECT_EQ(choice.QtPlatforms(), c.qtPlatforms.empty() ? c.platform : c.qtPlatforms);
  }
}

// Uses real folders and the real environment variables of the process. Each step changes only some
// of the variables, so the later ones build on what the earlier ones left set.
TEST(ReadDisplayEnvironment, NamesThePlatformPluginsOfTheFoldersWhereWaylandMayBeChosen) {
  const testing::TempFolder first;
  const testing::TempFolder second;
  // The plugin names come from the file names: libqxcb.so gives "xcb" and libqwayland-generic.so
  // gives "wayland". README and, in the second folder, libqoffscreen.so.debug are there to be
  // passed over.
  for (const char* name : {"libqxcb.so", "libqwayland-generic.so", "README"}) testing::WriteBytes(first.Path(name), {});
  for (const char* name : {"libqwayland-egl.so", "libqoffscreen.so.debug"}) testing::WriteBytes(second.Path(name), {});
  int asked = 0;
  // Counts its calls, so the test can tell whether the plugin folders were asked for at all. The
  // last folder does not exist, which must not upset the reading of the other two.
  const auto folders = [&] {
    ++asked;
    return std::vector<std::string>{first.Path(""), second.Path(""), first.Path("missing")};
  };
  ::setenv("QT_QPA_PLATFORM", "", 1);
  ::setenv("DISPLAY", ":7", 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("XDG_SESSION_TYPE", "wayland", 1);
  const DisplayEnvironment session = ReadDisplayEnvironment(folders);
  // The union of both folders: "offscreen" is absent because only its .debug file is there.
  EXPECT_EQ(session.installedPlatforms, (std::set<std::string>{"xcb", "wayland", "wayland-egl"}));
  EXPECT_FALSE(session.qtPlatform);  // set but empty: not chosen
  EXPECT_EQ(session.xDisplay, ":7");
  EXPECT_FALSE(session.waylandDisplay);
  // The session type alone sets this, although WAYLAND_DISPLAY is unset.
  EXPECT_TRUE(session.waylandSession);
  EXPECT_EQ(asked, 1);

  // Where no Wayland platform can be chosen, Qt is not asked where its plugins are.
  for (const auto& [platform, type] : {std::pair{"", "x11"}, std::pair{"xcb", "wayland"}}) {
    ::setenv("QT_QPA_PLATFORM", platform, 1);
    ::setenv("XDG_SESSION_TYPE", type, 1);
    // The first pair has no platform chosen and an X session; the second has a Wayland session,
    // but the user's xcb rules Wayland out. An empty set here means that the folders were not
    // read, not that they hold no plugins.
    EXPECT_TRUE(ReadDisplayEnvironment(folders).installedPlatforms.empty()) << platform << " " << type;
  }
  // Still the single call from the first reading.
  EXPECT_EQ(asked, 1);
  ::setenv("QT_QPA_PLATFORM", "wayland-egl", 1);
  // A platform named by the user that is a Wayland one makes the folders needed again, hence the
  // second call.
  EXPECT_TRUE(ReadDisplayEnvironment(folders).installedPlatforms.contains("wayland-egl"));
  EXPECT_EQ(asked, 2);
}

// The flag says whether the plugin is installed. It separates a plugin that Qt lacks from one that
// is there but failed to start, which call for different remedies.
TEST(PlatformStartProblem, SaysWhetherQtHasThePlugin) {
  EXPECT_EQ(PlatformStartProblem("nosuch", false), "cannot show the windows: Qt has no platform plugin \"nosuch\"");
  EXPECT_EQ(PlatformStartProblem("wayland", true),
            "cannot show the windows: Qt's platform plugin \"wayland\" did not start");
}

// No value means that there is no replacement for the text given. That holds for "1" and "2",
// which are whole already, and for text that is no positive finite number, such as "1.5x", "0" or
// "inf". Halves round up, so "2.5" gives "3"; "0.3" would round to 0 and is raised to "1". "2.0"
// is still rewritten as "2".
TEST(WholeScaleFactor, RoundsToAWholeFactorOfAtLeastOne) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"1.5", "2"},          {"1.25", "1"},         {"1.75", "2"},          {"2.5", "3"},           {"3.49", "3"},
      {"0.5", "1"},          {"0.3", "1"},          {"2.0", "2"},           {"1", std::nullopt},    {"2", std::nullopt},
      {"", std::nullopt},    {"abc", std::nullopt}, {"1.5x", std::nullopt}, {"-1.5", std::nullopt}, {"0", std::nullopt},
      {"nan", std::nullopt}, {"inf", std::nullopt},
  };
  // The value is printed in quotes so that a failure of the empty string can be seen.
  for (const auto& [value, whole] : cases) EXPECT_EQ(WholeScaleFactor(value), whole) << '"' << value << '"';
}

}  // namespace
}  // namespace tavimar::system
