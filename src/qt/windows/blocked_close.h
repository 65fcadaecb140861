#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <cstdint>
#include <functional>

namespace tavimar::qt {

// The window manager's close of a window that a modal screen covers. Qt drops such a close, so
// that the main window, covered by every screen, could not be closed from its title bar or the
// task bar while a screen is up; this filter catches it on X first. `isBlocked` tells whether a
// window (by its native id) is covered so; `onClose` then gets the close, after the event.
class BlockedCloseFilter final : public QAbstractNativeEventFilter {
 public:
  using WindowId = std::uintptr_t;
  BlockedCloseFilter(std::function<bool(WindowId)> isBlocked, std::function<void(WindowId)> onClose);

  // Whether X is the platform, so that the filter has anything to do.
  bool Active() const { return connection_ != nullptr; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // The atoms, asked for at construction and taken at the first client message, so that start-up
  // waits for no answer of the server.
  void TakeAtoms();

  std::function<bool(WindowId)> isBlocked_;
  std::function<void(WindowId)> onClose_;
  xcb_connection_t* connection_ = nullptr;
  xcb_intern_atom_cookie_t protocolsAsked_{};
  xcb_intern_atom_cookie_t deleteWindowAsked_{};
  bool atomsTaken_ = false;
  std::uint32_t protocols_ = 0;     // the atom WM_PROTOCOLS
  std::uint32_t deleteWindow_ = 0;  // the atom WM_DELETE_WINDOW
};

}  // namespace tavimar::qt
