#pragma once

#include <string_view>

namespace tavimar::program {

// Writes `text` to standard output. An answer that did not reach its reader (a full disk, a
// closed pipe) is no success: the exit code is then 2, with the reason on standard error; else 0.
int WriteAnswer(std::string_view text);

}  // namespace tavimar::program
