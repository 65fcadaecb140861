/*
 * Lists the commands of a script as a constant table and hands it out as a read-only view. The
 * rows carry the facts by which a caller can check a line's arguments, hold input back during a
 * dialog and print the help; performing a command is left to the caller.
 */
#include "shell/script_commands.h"

namespace tavimar::shell {
namespace {

using enum ScriptCommandId;

// The fifth field is true for focus, button, menu and click; dialog, ok and key have false, so
// that an open dialog can still be read and ended. The ok row has an empty term and must directly
// follow dialog, whose term names both.
constexpr ScriptCommand kScriptCommands[] = {
    {Focus, "focus", 1, "a screen number or top", true, "focus N|top",
     "give the focus to the open screen N, or to the newest screen"},
    {Button, "button", 1, "a button id", true, "button ID",
     "press a button of the screen that holds the focus (ids below)"},
    {Menu, "menu", 1, "a command number", true, "menu ID", "choose an item of its menu bar (menus lists the ids)"},
    {Click, "click", 2, "X and Y", true, "click X Y", "press the left button at X 0..637, Y 0..439 of its client area"},
    {State, "state", 0, "no arguments", false, "state", "print the shared values (below)"},
    {Texts, "texts", 0, "no arguments", false, "texts", "print the texts on its client area: X Y COLOUR \"TEXT\""},
    {Menus, "menus", 0, "no arguments", false, "menus",
     "print its menu bar: popup \"CAPTION\" and item ID \"CAPTION\" enabled|grayed"},
    {Dialog, "dialog", 0, "no arguments", false, "dialog, ok",
     "print the open dialog's caption and texts; press its OK"},
    {Ok, "ok", 0, "no arguments", false, "", ""},
    {Shot, "shot", kRestOfLine, "a file name", false, "shot FILE", "save the drawing of its client area as a PNG"},
    {Window, "window", kRestOfLine, "a file name", false, "window FILE",
     "save the window with its menu bar and buttons as a PNG"},
    {Key, "key", 1, "a key name such as Left, PgDown, F1, Esc, Return or 1", false, "key NAME",
     "press a key there, or in the popup menu or dialog open over it: Left, PgDown, F1, Esc, Return, Space, "
     "Backspace, 1, ... with Alt+, Ctrl+ or Shift+ before it"},
};

}  // namespace

std::span<const ScriptCommand> ScriptCommands() { return kScriptCommands; }

}  // namespace tavimar::shell
