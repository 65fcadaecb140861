#pragma once

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// Patterns: the last 208 draws as a map of marks, one column per draw and one row per number,
// the TestedNumber's row in Yellow. A click in a row makes its number the TestedNumber.

// Besides the ViewState: the 208-draw span, and no click pending.
void OpenPatterns(shell::AppState& state);
void PaintPatterns(shell::PaintContext& context);
// Applies a pending click, then writes the TestedNumber and every mark of the map.
void RedrawPatterns(shell::PaintContext& context);
// The left button: a click in a row's band is recorded for the redraw it asks for.
void PatternsClick(shell::Shell& shell, shell::ScreenWindow& receiver, const shell::Message& message);

void AddPatterns(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
