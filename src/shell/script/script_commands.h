#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/statistics/statistics_source.h"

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

// What a command acts on.
enum class ScriptTarget {
  Any,         // whatever holds the focus, or nothing of it
  Screen,      // the screen that holds the focus: refused while the statistics window holds it
  Statistics,  // the statistics window: refused unless it holds the focus
};

// What a command needs of the windows, by which it is refused before it runs.
struct ScriptNeeds {
  ScriptTarget target = ScriptTarget::Any;
  bool input = false;   // gives a screen input, which a dialog of the screens holds back
  bool asks = false;    // asks a question in a box, which another box open holds back
  bool writes = false;  // writes the file it is given, which "-" makes standard output
};

struct ScriptCommand {
  ScriptCommandId id;
  std::string_view name;  // "focus"
  int arguments;          // the words after the name, or kRestOfLine
  std::string_view form;  // what it takes, for the message "focus takes a screen number or top"
  ScriptNeeds needs;
  std::string_view term;  // as --help lists it, "focus N|top"; empty: listed in the row before it
  std::string_view text;  // what it does, as --help says it
};

// In the order --help lists them.
std::span<const ScriptCommand> ScriptCommands();
// The command of that name; none for a name of no command.
const ScriptCommand* ScriptCommandNamed(std::string_view name);

// How the windows stand as a command is to run.
struct ScriptSituation {
  bool windowOpen = true;          // a window of the screens is there to act on
  bool dialogOpen = false;         // a dialog of the screens is open
  bool boxOpen = false;            // a message box is open (a question about a file, an undo, a close)
  bool onStatistics = false;       // the statistics window holds the script's focus
  std::string outputProblem = {};  // why standard output cannot be written, where it cannot
};

// Why `command`, with `rest` after its name, may not run now, by what it needs; empty when it
// may. A reason never names the command: the one who runs it puts its name before every error.
std::string ScriptRefusal(const ScriptCommand& command, std::string_view rest, const ScriptSituation& now);

// The message of a command's error, as the script reports it: "export: nothing exported: ...".
std::string ScriptError(std::string_view command, std::string_view error);

// A button's caption as it is shown, and as press takes it: without the & that marks its key
// ("&Save" is "Save", "&&" one "&").
std::string ShownCaption(std::string_view caption);

// The form in which save writes the statistics window's figures, by the file name's ending
// (.csv or .json, in either case); none for another ending.
std::optional<StatisticsSource::Form> SavedFormOf(std::string_view fileName);

}  // namespace tavimar::shell
