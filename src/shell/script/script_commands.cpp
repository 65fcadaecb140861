/*
 * Describes the commands a script can give as rows of one constant table and decides from a row's
 * needs whether it may run at the moment. A name leads to its row through ScriptCommandNamed;
 * ScriptRefusal then weighs the needs of that row against a ScriptSituation the caller has filled
 * in, and ScriptError puts the name before whatever reason comes back. ShownCaption and
 * SavedFormOf interpret the arguments of press and save. Nothing here opens a window, writes a
 * file or keeps state between calls.
 */
#include "shell/script/script_commands.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "data/files/file_reader.h"

namespace tavimar::shell {
namespace {

using enum ScriptCommandId;

using Target = ScriptTarget;

// What the commands need, by the rows that need it.
constexpr ScriptNeeds kNothing{};
// The target stays Any, so focus passes ScriptRefusal while the statistics window holds the focus;
// with a Screen target, a script could not go back to the screens with focus top.
constexpr ScriptNeeds kInput{.input = true};
constexpr ScriptNeeds kScreenInput{.target = Target::Screen, .input = true};
// Without the input flag, texts and menus can still be read while a dialog is open.
constexpr ScriptNeeds kOnScreen{.target = Target::Screen};
constexpr ScriptNeeds kScreenToFile{.target = Target::Screen, .writes = true};
// No target here, because window also saves the statistics window, and export and clipboard do not
// depend on which window holds the focus.
constexpr ScriptNeeds kToFile{.writes = true};
// Both flags are needed: input makes an open dialog refuse the row, asks makes an open box refuse
// it.
constexpr ScriptNeeds kAsks{.input = true, .asks = true};
constexpr ScriptNeeds kOnStatistics{.target = Target::Statistics};

// The fields are given by position, so a row must follow the member order of ScriptCommand. The
// empty term of ok means that dialog, the row before it, lists both, so the two must stay
// together.
constexpr ScriptCommand kScriptCommands[] = {
    {Focus, "focus", 1, "a screen number, top or statistics", kInput, "focus N|top|statistics",
     "give the focus to the open screen N, to the newest screen, or to the statistics window"},
    {Button, "button", 1, "a button id", kScreenInput, "button ID",
     "press a button of the screen that holds the focus (ids below)"},
    {Menu, "menu", 1, "a command number", kScreenInput, "menu ID",
     "choose an item of its menu bar (menus lists the ids)"},
    {Click, "click", 2, "X and Y", kScreenInput, "click X Y",
     "press the left button at X 0..637, Y 0..439 of its client area"},
    {State, "state", 0, "no arguments", kNothing, "state", "print the shared values (below)"},
    {Texts, "texts", 0, "no arguments", kOnScreen, "texts", "print the texts on its client area: X Y COLOUR \"TEXT\""},
    {Menus, "menus", 0, "no arguments", kOnScreen, "menus",
     "print its menu bar: popup \"CAPTION\" and item ID \"CAPTION\" enabled|grayed"},
    {Dialog, "dialog", 0, "no arguments", kNothing, "dialog, ok",
     "print the open dialog's or box's caption and texts; press its OK (a question's Yes)"},
    {Ok, "ok", 0, "no arguments", kNothing, "", ""},
    {Press, "press", kRestOfLine, "a button's text", kNothing, "press TEXT",
     "press the button of the open box or dialog whose text is TEXT as shown (without the & of its key): Save, "
     "Discard or Cancel of the question a close asks"},
    {Shot, "shot", kRestOfLine, "a file name", kScreenToFile, "shot FILE",
     "save the drawing of its client area as a PNG"},
    {Window, "window", kRestOfLine, "a file name", kToFile, "window FILE",
     "save the window with its menu bar and buttons as a PNG"},
    {Key, "key", 1, "a key name such as Left, PgDown, F1, Esc, Return or 1", kNothing, "key NAME",
     "press a key there, or in the popup menu or dialog open over it: Left, PgDown, F1, Esc, Return, Space, "
     "Backspace, 1, ... with Alt+, Ctrl+ or Shift+ before it"},
    {Copy, "copy", 0, "no arguments", kNothing, "copy",
     "copy the picture of the screen to the clipboard, as its context menu's Copy Picture does (on the statistics "
     "window: its map, as the map's own menu does)"},
    {Clipboard, "clipboard", kRestOfLine, "a file name", kToFile, "clipboard FILE",
     "save the picture on the clipboard as a PNG"},
    {Picture, "picture", kRestOfLine, "a file name", kScreenToFile, "picture FILE",
     "save the picture of the screen as a PNG, as Save Picture As\u2026 does"},
    {Print, "print", kRestOfLine, "a file name", kScreenToFile, "print FILE.pdf",
     "print the screen into a PDF file, as Print\u2026 does on a PDF printer"},
    {Import, "import", kRestOfLine, "a file name", kAsks, "import FILE",
     "on the main window, check the CSV file and ask whether its draws replace the history (dialog, ok), as Import "
     "Draws\u2026 and a drop do"},
    {Export, "export", kRestOfLine, "a file name", kToFile, "export FILE",
     "write the draws in use to the file as CSV, as Export Draws\u2026 does"},
    {Undo, "undo", 0, "no arguments", kAsks, "undo",
     "on the main window, ask whether to put back the draws the last save replaced (dialog, ok), as Undo Last "
     "Save\u2026 does"},
    {Statistics, "statistics", 0, "no arguments", kAsks, "statistics",
     "open the statistics window and give it the focus; window FILE saves it"},
    {Check, "check", kRestOfLine, "five numbers, as in 3,9,17,22,30", kOnStatistics, "check N,N,N,N,N",
     "on the statistics window, check the ticket as its field does"},
    {Tables, "tables", 0, "no arguments", kOnStatistics, "tables",
     "on the statistics window, print its tables as tab-separated text with every digit, each after its title line"},
    {Save, "save", kRestOfLine, "a file name ending in .csv or .json", kOnStatistics, "save FILE",
     "on the statistics window, write its figures to the file as Save as CSV\u2026 or Save as JSON\u2026 does, by "
     "the name's ending"},
};

}  // namespace

std::span<const ScriptCommand> ScriptCommands() { return kScriptCommands; }

// The match is exact, including case: "Focus" finds nothing. The pointer leads into the constant
// table, so it stays valid and must not be freed.
const ScriptCommand* ScriptCommandNamed(std::string_view name) {
  const auto command = std::ranges::find(kScriptCommands, name, &ScriptCommand::name);
  return command != std::end(kScriptCommands) ? &*command : nullptr;
}

std::string ScriptRefusal(const ScriptCommand& command, std::string_view rest, const ScriptSituation& now) {
  const ScriptNeeds& needs = command.needs;
  // The first reason that applies is the one returned, so the order of these checks decides what a
  // script is told. This one concerns standard output alone; a row that writes to a named file
  // goes on to the checks below.
  if (needs.writes && rest == data::kStandardStream && !now.outputProblem.empty()) return now.outputProblem;
  // Rows without the input flag pass, among them dialog, ok, press and key; otherwise a script
  // could not end the dialog that holds it up.
  if (needs.input && now.dialogOpen) return "a dialog is open; end it with ok first";
  // This holds for every row, even for those that need nothing, such as state.
  if (!now.windowOpen) return "no window is open";
  if (needs.target == ScriptTarget::Screen && now.onStatistics)
    return "the statistics window holds the focus; focus top goes back to the screens";
  // Just the rows that would open another question stop here. With a box open, click passes this
  // check while import is refused.
  if (needs.asks && now.boxOpen) return "a box is open; answer it with ok first";
  if (needs.target == ScriptTarget::Statistics && !now.onStatistics)
    return "the statistics window does not hold the focus (statistics opens it)";
  return {};
}

std::string ScriptError(std::string_view command, std::string_view error) {
  std::string message(command);
  message += ": ";
  message += error;
  return message;
}

// Each & that has a character after it is dropped and that character is kept: "Save &As" becomes
// "Save As".
std::string ShownCaption(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // Stepping over the & here and appending below means that the second & of a pair is not taken
    // for a marker itself: "R&&D" gives "R&D". An & at the very end has nothing to mark and is
    // kept, and the bound keeps the read inside the caption.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // the letter (or the second &) after it
    shown += caption[i];
  }
  return shown;
}

std::optional<StatisticsSource::Form> SavedFormOf(std::string_view fileName) {
  const auto endsIn = [fileName](std::string_view ending) {
    // A name that is nothing but the ending, such as ".csv", has no form. The test also keeps the
    // subtraction below from wrapping around for shorter names.
    if (fileName.size() <= ending.size()) return false;
    const std::string_view end = fileName.substr(fileName.size() - ending.size());
    // The name's side alone is put in lower case, so the endings passed in must be lower case
    // already. "Draws.JSON" has 10 characters and ".json" 5, so ".JSON" from position 5 is
    // compared and matches. The cast is needed because std::tolower is undefined for negative char
    // values.
    return std::ranges::equal(end, ending,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  if (endsIn(".csv")) return StatisticsSource::Form::Csv;
  if (endsIn(".json")) return StatisticsSource::Form::Json;
  return std::nullopt;
}

}  // namespace tavimar::shell
