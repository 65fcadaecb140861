#pragma once

#include <string>

namespace tavimar::system {

// Where the windows are to be shown, settled from the environment before the application is built
// (Qt's own failure to open a display aborts the program).
struct DisplayChoice {
  enum class Kind {
    Display,    // the display (or the platform) that the environment names
    Offscreen,  // none, and the run can do without one: no window is shown
    Problem,    // none that can be used: `problem` says why
  };
  Kind kind = Kind::Display;
  std::string problem;
};

// `canRunWithout`: a run that shows no window to anyone (a script) goes on without a display.
DisplayChoice ChooseDisplay(bool canRunWithout);

}  // namespace tavimar::system
