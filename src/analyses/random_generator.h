#pragma once

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Random Numbers Generator: the RandomSet in ascending order as big dot-matrix digits, one
// box per number, and button 1019 that draws a new set.

// Sorts the RandomSet in place, then draws it.
void PaintRandomGenerator(shell::PaintContext& context);

void AddRandomGenerator(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
