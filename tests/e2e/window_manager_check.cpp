/*
 * Opens its own connection to the display and maps one small window after another, waiting on the
 * socket for the event that tells of a reparenting. Each try works against its own deadline, cut
 * to the overall one, and destroys its window before the next begins. The connection lives through
 * all tries and closes on every return path.
 */
#include "e2e/window_manager_check.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tavimar::testing {
namespace {

using Clock = std::chrono::steady_clock;

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Free {
  void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

// Whether a window mapped now is reparented before `deadline`.
bool FramesANewWindow(xcb_connection_t* connection, const xcb_screen_t& screen, Clock::time_point deadline) {
  const xcb_window_t window = xcb_generate_id(connection);
  // The server reports a window's reparenting to this client because of this mask; without it the
  // loop below would run to its deadline.
  const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen.root_visual, XCB_CW_EVENT_MASK, &events);
  xcb_map_window(connection, window);
  xcb_flush(connection);
  bool framed = false;
  while (!framed && Clock::now() < deadline && xcb_connection_has_error(connection) == 0) {
    // The cast drops fractions: 0.4 ms left becomes 0, and the 1 added below keeps poll from
    // returning at once and spinning.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&wait, 1, static_cast<int>(left.count()) + 1);
    // Empties the queue, since xcb may have read several events in one go, and poll would not
    // report those again.
    while (const std::unique_ptr<xcb_generic_event_t, Free> event{xcb_poll_for_event(connection)}) {
      // The top bit marks events sent by another client, so it is masked off before comparing.
      framed = framed || (event->response_type & 0x7F) == XCB_REPARENT_NOTIFY;
    }
  }
  xcb_destroy_window(connection, window);
  xcb_flush(connection);
  return framed;
}

}  // namespace

bool WindowManagerFrames(const std::string& display, int milliseconds) {
  const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(display.c_str(), nullptr));
  // xcb_connect returns an object even when it fails, so failure shows here and not as null.
  if (xcb_connection_has_error(connection.get()) != 0) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  // A window mapped too early may be lost: each try maps a new one.
  constexpr auto kTry = std::chrono::milliseconds(500);
  while (Clock::now() < end) {
    // With 1200 ms in all, the tries last about 500, 500 and 200 ms.
    if (FramesANewWindow(connection.get(), *screen, std::min(end, Clock::now() + kTry))) return true;
  }
  return false;
}

}  // namespace tavimar::testing
