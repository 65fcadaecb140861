#pragma once

#include <string>
#include <string_view>

#include "shell/script_formats.h"

namespace tavimar::testing {

// A text on a screen as program.Texts() lists it: X Y Colour "text".
inline std::string TextLine(int x, int y, std::string_view colour, std::string_view text) {
  return std::to_string(x) + " " + std::to_string(y) + " " + std::string(colour) + " " + shell::Quoted(text);
}

}  // namespace tavimar::testing
