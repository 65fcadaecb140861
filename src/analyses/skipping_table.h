#pragma once

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Skipping Habit Table: how often the TestedNumber skipped 0..98 draws, or 99 and more,
// between its appearances over the span chosen with "Draws to Test", in a ten by ten table whose
// row gives the tens and whose column the units of the skip.

// Besides the ViewState: the table always opens on the last 208 draws.
void OpenSkippingTable(shell::AppState& state);
// The frame, the grid and its headings; then the table.
void PaintSkippingTable(shell::PaintContext& context);
// Counts anew and writes over every cell, the TestedNumber and the span title, leaving nothing
// of the values they replace.
void RedrawSkippingTable(shell::PaintContext& context);

void AddSkippingTable(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
