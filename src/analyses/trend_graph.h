#pragma once

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Trend Graph: how often TestedNumber was drawn from the start draw chosen on its calendar
// on, over at most 600 draws, as a curve against a zero line.
void PaintTrendGraph(shell::PaintContext& context);

void AddTrendGraph(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
