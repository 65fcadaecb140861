#pragma once

#include <string_view>

#include "system/standard_streams.h"

namespace tavimar::program {

// The exit code of an --import that saved the draws, but whose answer did not reach its reader.
inline constexpr int kSavedButNotTold = 3;

// Writes `text` to standard output. An answer that did not reach its reader (a full disk, a
// closed pipe, an output the program was started without) is no success: the exit code is then
// 2, with the reason on standard error; else 0.
int WriteAnswer(std::string_view text, const system::StandardStreams& streams);

}  // namespace tavimar::program
