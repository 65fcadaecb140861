#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tavimar::resources {

// Resource names are matched without regard to case.
inline bool SameResourceName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace tavimar::resources
