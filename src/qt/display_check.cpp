#include "qt/display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QtGlobal>

namespace tavimar::qt {
namespace {

// Qt uses X when told to, and otherwise on a display that is not in a Wayland session.
bool UsesX() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) return platform.startsWith("xcb");
  return qEnvironmentVariableIsSet("DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

}  // namespace

std::optional<std::string> DisplayProblem() {
  if (!UsesX()) return std::nullopt;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (!failed) return std::nullopt;
  return "cannot open the display " + qgetenv("DISPLAY").toStdString();
}

}  // namespace tavimar::qt
