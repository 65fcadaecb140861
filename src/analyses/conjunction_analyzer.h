#pragma once

#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::analyses {

// The Conjunction Analyzer: how often each other number was drawn together with TestedNumber in
// the span of TestPeriod. A press on a number's column chooses that number.
void OpenConjunctionAnalyzer(shell::AppState& state);
void PaintConjunctionAnalyzer(shell::PaintContext& context);

void AddConjunctionAnalyzer(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::analyses
