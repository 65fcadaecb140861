#pragma once

#include "shell/handler_table.h"

namespace tavimar::analyses {

// The selections the analysis screens share, TestedNumber and TestPeriod, and their commands:
// the "Number to Test" items (601..635), the "Draws to Test" items (101..106), the number
// buttons (1015 down, 1016 up) and the span buttons (717..721). None is guarded by the
// ViewState; each acts on the screen that receives it and has it redrawn.
void AddSelectorHandlers(shell::HandlerTable& table);

}  // namespace tavimar::analyses
