#pragma once

#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Frequency Analyzer: how often each number was drawn in the span the span buttons choose.

// Opens on the 208-draw span, whatever span was in force before.
void OpenFrequencyAnalyzer(shell::AppState& state);
void PaintFrequencyAnalyzer(shell::PaintContext& context);

void AddFrequencyAnalyzer(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
