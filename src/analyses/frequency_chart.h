#pragma once

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Frequency Chart: how often each number was drawn from the first draw up to the end date
// chosen on its calendar, as bars over a scale with a fractional step.
void PaintFrequencyChart(shell::PaintContext& context);

void AddFrequencyChart(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
