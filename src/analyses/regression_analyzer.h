#pragma once

#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Regression Analyzer: the draws of the last 208 that hold TestedNumber, and the regression
// line of each of the five spans with its printed figures.
void OpenRegressionAnalyzer(shell::AppState& state);
void PaintRegressionAnalyzer(shell::PaintContext& context);

void AddRegressionAnalyzer(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
