#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/draw_history.h"

namespace tavimar::program {

// The history that a run on `dataFile` would use, read without changing anything: the file's, or
// the built-in one while there is no file. None when the file is there but does not hold a sound
// history or cannot be read; then standard error says `nothing(why)`: what the command did not
// do and why ("nothing exported: the draw-history file ... cannot be used: ...").
std::optional<data::DrawHistory> HistoryInUse(const std::string& dataFile,
                                              const std::function<std::string(std::string_view why)>& nothing);

}  // namespace tavimar::program
