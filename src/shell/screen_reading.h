#pragma once

#include <span>
#include <vector>

#include "shell/screen_cells.h"
#include "shell/text_log.h"

namespace tavimar::shell {

// The texts of a drawing that a reader of the screen is given as labels: those that the script's
// `texts` prints, in its order of reading (top to bottom, left to right), less the texts that
// start inside a cell that can be pressed, whose name carries them.
std::vector<TextLog::Entry> LabelsOf(const TextLog& texts, std::span<const ScreenCell> cells);

}  // namespace tavimar::shell
