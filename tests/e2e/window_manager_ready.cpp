// window_manager_ready: ends with 0 once the window manager of $DISPLAY frames windows, with 1
// where it does not within 30 seconds; for the tests written as shell scripts.
#include <cstdlib>

#include "e2e/window_manager_check.h"

int main() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && tavimar::testing::WindowManagerFrames(display, 30000) ? 0 : 1;
}
