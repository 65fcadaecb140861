#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/script/script_formats.h"
#include "support/program_harness.h"

namespace tavimar::testing {

// A text line as the script's `texts` prints it: X Y Colour "text".
inline std::string TextLine(int x, int y, std::string_view colour, std::string_view text) {
  return std::to_string(x) + " " + std::to_string(y) + " " + std::string(colour) + " " + shell::Quoted(text);
}

// The text line that starts at (x, y) on the screen, or "nothing at X Y".
inline std::string TextAt(ProgramHarness& program, shell::ViewState view, int x, int y) {
  const std::string start = std::to_string(x) + " " + std::to_string(y) + " ";
  for (const std::string& line : program.Texts(view)) {
    if (line.starts_with(start)) return line;
  }
  return "nothing at " + std::to_string(x) + " " + std::to_string(y);
}

}  // namespace tavimar::testing
