#pragma once

#include <string_view>

namespace tavimar::system {

// Tells the user of a problem in a line of standard error: "tavimar5: TEXT".
void PrintError(std::string_view text);

}  // namespace tavimar::system
