#pragma once

#include <span>
#include <string_view>

namespace tavimar::shell {

// The commands of a script (--script FILE), one a line: the script runner performs them by this
// table, --help lists them from it, and the README's table of them is checked against it.
enum class ScriptCommandId {
  Focus,
  Button,
  Menu,
  Click,
  State,
  Texts,
  Menus,
  Dialog,
  Ok,
  Shot,
  Window,
  Key,
  // What the context menus and the statistics window do.
  Copy,
  Clipboard,
  Picture,
  Print,
  Import,
  Export,
  Undo,
  Statistics,
  Check,
  Tables,
};

// The arguments of a command that takes the rest of its line, at least one word (a file name
// may hold blanks).
inline constexpr int kRestOfLine = -1;

struct ScriptCommand {
  ScriptCommandId id;
  std::string_view name;  // "focus"
  int arguments;          // the words after the name, or kRestOfLine
  std::string_view form;  // what it takes, for the message "focus takes a screen number or top"
  bool input;             // gives a screen input, which a modal dialog holds back
  std::string_view term;  // as --help lists it, "focus N|top"; empty: listed in the row before it
  std::string_view text;  // what it does, as --help says it
};

// In the order --help lists them.
std::span<const ScriptCommand> ScriptCommands();

}  // namespace tavimar::shell
