/*
 * Asks the X server for two atoms at construction, then looks through native events for client
 * messages that carry them. A close of a window that isBlocked_ reports is kept from Qt and handed
 * to onClose_ from the event loop; other events pass through. Without an X connection the filter
 * lets everything pass.
 */
#include "qt/windows/blocked_close.h"

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tavimar::qt {
namespace {

xcb_intern_atom_cookie_t AskForAtom(xcb_connection_t* connection, const char* name) {
  return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

std::uint32_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked) {
  // The caller owns an xcb reply and releases it with free; a failed request gives null, hence 0.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, asked, nullptr), &std::free);
  return reply != nullptr ? reply->atom : 0;
}

}  // namespace

BlockedCloseFilter::BlockedCloseFilter(std::function<bool(WindowId)> isBlocked, std::function<void(WindowId)> onClose)
    : isBlocked_(std::move(isBlocked)), onClose_(std::move(onClose)) {
  const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  connection_ = x11->connection();
  protocolsAsked_ = AskForAtom(connection_, "WM_PROTOCOLS");
  deleteWindowAsked_ = AskForAtom(connection_, "WM_DELETE_WINDOW");
  // Sends the requests now, so that the answers can be there when TakeAtoms reads them.
  xcb_flush(connection_);
}

void BlockedCloseFilter::TakeAtoms() {
  if (atomsTaken_) return;
  atomsTaken_ = true;
  protocols_ = AtomOf(connection_, protocolsAsked_);
  deleteWindow_ = AtomOf(connection_, deleteWindowAsked_);
}

bool BlockedCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!Active() || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client: 0xA1 becomes 33, a client message.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = static_cast<const xcb_client_message_event_t*>(message);
  TakeAtoms();
  if (client->format != 32 || client->type != protocols_ || client->data.data32[0] != deleteWindow_) return false;
  // The timer holds copies of the id and the callback, so it needs neither the event nor this
  // filter.
  const WindowId window = client->window;
  if (!isBlocked_(window)) return false;  // Qt passes it on as a close event
  // The close may take windows away: not while Qt is still handling the event.
  QTimer::singleShot(0, qGuiApp, [onClose = onClose_, window] { onClose(window); });
  return true;
}

}  // namespace tavimar::qt
