#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavimar::system {

// The value of QT_SCALE_FACTOR rounded to a whole factor of at least 1 (1.25 is 1, 1.5 is 2), so
// that each pixel of a screen is shown as a square of whole device pixels; none where the value
// is whole already or is no positive number (which Qt ignores).
std::optional<std::string> WholeScaleFactor(std::string_view value);

}  // namespace tavimar::system
