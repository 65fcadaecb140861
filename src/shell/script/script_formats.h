#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/dialogs.h"
#include "shell/app_state.h"
#include "shell/screen_window.h"
#include "shell/text_log.h"

namespace tavimar::shell {

// What the script interface prints. Scripts rely on these forms; keep them stable.

// The text in double quotes, with '"' and '\' escaped by '\'.
std::string Quoted(std::string_view text);

// "view=0 tested=1 period=1 selected=0 selectable=0 slot=0 count=872 random=4,9,17,22,31",
// followed by " entry=... valid=1|0" while the Enter New Data screen is up.
std::string StateLine(const AppState& state, bool enterNewDataUp);

// One line per visible text: X Y Colour "text".
std::vector<std::string> TextLines(const TextLog& texts);

// One line per popup (popup "Caption") and item (item ID "Caption" enabled|grayed), indented by
// two blanks per level.
std::vector<std::string> MenuLines(const ScreenWindow& window);

// caption "..." and a text "..." line per static text.
std::vector<std::string> DialogLines(const resources::DialogResource& dialog);

}  // namespace tavimar::shell
