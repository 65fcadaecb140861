#pragma once

#include <string>

namespace tavimar::testing {

// Whether the window manager of X display `display` (":N") frames windows yet: it maps and
// unmaps windows of its own until one of them is reparented into a frame, for at most
// `milliseconds`. A window manager says it has taken a display (its check window on the root
// window) early in its start; a window mapped while the rest of that start runs may never be
// managed, and then stays unmapped for good.
bool WindowManagerFrames(const std::string& display, int milliseconds);

}  // namespace tavimar::testing
