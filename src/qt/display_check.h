#pragma once

#include <optional>
#include <string>

namespace tavimar::qt {

// Whether the X display that Qt is about to use can be opened, checked before the application
// is built (Qt's own failure there aborts the program): what to tell the user when it cannot.
// Nothing to say when it can, or when Qt will use another platform.
std::optional<std::string> DisplayProblem();

}  // namespace tavimar::qt
