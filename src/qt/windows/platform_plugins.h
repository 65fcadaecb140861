#pragma once

#include <string>
#include <vector>

namespace tavimar::qt {

// The folders in which Qt looks for its platform plugins, in its order, before the application
// is built.
std::vector<std::string> PlatformPluginFolders();

}  // namespace tavimar::qt
