#include "system/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace tavimar::system {
namespace {

bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

std::string_view Variable(const char* name) { return IsSet(name) ? std::getenv(name) : ""; }

// Qt uses X when told to, and otherwise on a display that is not in a Wayland session.
bool UsesX() {
  const std::string_view platform = Variable("QT_QPA_PLATFORM");
  if (!platform.empty()) return platform.starts_with("xcb");
  return IsSet("DISPLAY") && Variable("XDG_SESSION_TYPE") != "wayland";
}

bool XDisplayOpens() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opened;
}

}  // namespace

DisplayChoice ChooseDisplay(bool canRunWithout) {
  using Kind = DisplayChoice::Kind;
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    if (canRunWithout) return {Kind::Offscreen, {}};
    return {Kind::Problem, "no display to show the windows on (DISPLAY is not set); --script runs without one"};
  }
  if (UsesX() && !XDisplayOpens())
    return {Kind::Problem, "cannot open the display " + std::string(Variable("DISPLAY"))};
  return {Kind::Display, {}};
}

}  // namespace tavimar::system
