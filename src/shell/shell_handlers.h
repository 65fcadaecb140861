#pragma once

#include "shell/handler_table.h"

namespace tavimar::shell {

// The shell's entries of the shared table: the main buttons that open the first-level screens,
// "Exit Program", the Exit buttons of both levels, the calendar screens' button that opens their
// second-level screen, the internal commands that have the screen on top redraw in place, and the
// help and About commands.
void AddShellHandlers(HandlerTable& table);

}  // namespace tavimar::shell
