#pragma once

#include <optional>
#include <string>

namespace tavimar::system {

// Hands `file`, a file of draws that the user opened with the program, to the copy of the program
// that already runs on the draw-history file `dataFile`, which then asks about it as a drop on its
// main window does. Why it could not be handed over, or nothing once it is.
//
// The running copy cannot be told of a file yet: the channel to it carries nothing but a request
// to come to the front. Until it carries files, every hand-off says so.
std::optional<std::string> HandFileToRunningCopy(const std::string& dataFile, const std::string& file);

}  // namespace tavimar::system
