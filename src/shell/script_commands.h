#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/statistics_source.h"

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
  Press,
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
  Save,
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

// A button's caption as it is shown, and as press takes it: without the & that marks its key
// ("&Save" is "Save", "&&" one "&").
std::string ShownCaption(std::string_view caption);

// The form in which save writes the statistics window's figures, by the file name's ending
// (.csv or .json, in either case); none for another ending.
std::optional<StatisticsSource::Form> SavedFormOf(std::string_view fileName);

}  // namespace tavimar::shell
