#pragma once

#include "shell/handler_table.h"

namespace tavimar::shell {

// The shell's entries of the shared table: the main buttons that open the first-level screens,
// "Exit Program", the Exit buttons of both levels, the calendar screens' button that opens their
// second-level screen, the internal commands that have the screen on top redraw in place, and the
// help and About commands.
void AddShellHandlers(HandlerTable& table);

// "Exit" of a second-level screen (button 1017): the calendar underneath gets its ViewState and
// its menu items back, and the screen closes.
void ExitSecondLevel(Shell& shell, ScreenWindow& screen, const Message& message);

}  // namespace tavimar::shell
