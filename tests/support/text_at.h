#pragma once

#include <string>
#include <vector>

#include "support/program_harness.h"

namespace tavimar::testing {

// The text line (X Y Colour "text", as the script's `texts` prints it) that starts at (x, y) on the
// screen, or "nothing at X Y".
inline std::string TextAt(ProgramHarness& program, shell::ViewState view, int x, int y) {
  const std::string start = std::to_string(x) + " " + std::to_string(y) + " ";
  for (const std::string& line : program.Texts(view)) {
    if (line.starts_with(start)) return line;
  }
  return "nothing at " + std::to_string(x) + " " + std::to_string(y);
}

}  // namespace tavimar::testing
