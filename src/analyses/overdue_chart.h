#pragma once

#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The 'OVERDUE' Chart: every number rated from 0 (drawn often lately) to 10 (due for drawing).
void OpenOverdueChart(shell::AppState& state);
void PaintOverdueChart(shell::PaintContext& context);

void AddOverdueChart(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
