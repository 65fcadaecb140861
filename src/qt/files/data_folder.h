#pragma once

#include <string>

namespace tavimar::qt {

// The per-user data folder as the desktop names it (~/.local/share, or $XDG_DATA_HOME).
std::string DataFolder();

}  // namespace tavimar::qt
