// window_manager_ready SECONDS: ends with 0 once the window manager of $DISPLAY frames windows,
// with 1 where it does not within SECONDS; for the tests written as shell scripts.
#include <cstdlib>
#include <string>

#include "e2e/window_manager_check.h"

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (argc != 2 || display == nullptr) return 2;
  const int seconds = std::stoi(argv[1]);
  return tavimar::testing::WindowManagerFrames(display, seconds * 1000) ? 0 : 1;
}
