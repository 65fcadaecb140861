/*
 * Gathers what the program tells of its use into one Usage value, which the help text and the
 * manual page then lay out. Keys, state fields, files and exit codes come from constant tables
 * here, while options, script commands, context menu items and screens are read from the tables
 * that define them, so a new one shows up without a change here. Each source is turned into
 * UsageEntry rows, and ProgramUsage() puts these into sections in the order they are shown. The
 * synopsis is derived from the option rows and their bracket kinds.
 */
#include "program/command_line/usage.h"

#include <algorithm>
#include <span>

#include "program/command_line/options.h"
#include "shell/doors/context_menu.h"
#include "shell/screen_table.h"
#include "shell/script/script_commands.h"
#include "shell/view_state.h"
#include "version.h"

namespace tavimar::program {
namespace {

// Views of literals, so that the tables can be constexpr; Entries() copies them into the strings
// that a UsageEntry owns.
struct Row {
  std::string_view term;
  std::string_view text;
};

// Keys of the context menu don't belong here: KeyEntries() adds them from the menu's own items,
// and a row here would list them twice.
constexpr Row kKeys[] = {
    {"Tab, Shift+Tab", "move between the buttons; the arrow keys move to the button that lies that way"},
    {"Space, Enter", "press the button that has the focus"},
    {"Escape", "leave a screen, or close a dialog"},
    {"F1", "the help of the screen on top; on the main window, its Help menu"},
    {"Left, Right",
     "on the three calendars, one draw back or ahead; PgUp and PgDown eight; Home and End the first and the last "
     "draw, except Home on the data-entry calendar, which has no first-draw button (a click on a day of the month "
     "picks its draw)"},
    {"1 to 35",
     "on Enter New Data, pick or drop that number: two digits, or one and then Enter, Space or a pause; Backspace "
     "drops the number picked last"},
};

// In the same order as the fields named in the lead of the State section, which is written out by
// hand in ProgramUsage(); a new field has to go into both.
constexpr Row kStateFields[] = {
    {"view", "the screen on top (numbers below)"},
    {"tested", "the number under test, 1 to 35"},
    {"period", "the span tested: 1 to 5 the last 208, 104, 52, 24 or 12 draws, 6 every draw"},
    {"selected", "the draw chosen on a calendar screen, counted from 0 (the first draw)"},
    {"selectable", "how many draws the chart and graph calendars may choose from"},
    {"slot", "on the data-entry screens, the recent draw chosen: 1 to 208 oldest first, 209 the next draw"},
    {"count", "the number of draws in the history"},
    {"random", "the five numbers of the Random Numbers Generator"},
};

constexpr Row kFiles[] = {
    {"~/.local/share/tavimar5/draws.dat",
     "the draw history, unless --data names another file ($XDG_DATA_HOME/tavimar5/draws.dat when XDG_DATA_HOME "
     "is set); without it the built-in history is used, and saving a draw makes it"},
    {"FILE.lock", "held while a copy of the program runs on the draw-history file FILE"},
    {"$XDG_RUNTIME_DIR/tavimar5-HASH.socket",
     "where a copy that starts asks the one that holds the lock of FILE to come to the front or to take a file of "
     "draws (this user's copies only); HASH stands for FILE's absolute path; without XDG_RUNTIME_DIR, "
     "$TMPDIR/tavimar5-UID/HASH.socket (/tmp where TMPDIR is not set), in a folder of the program's own that only "
     "this user may enter"},
    {"FILE.bak",
     "the draw-history file as it was before the last save; put back by Undo Last Save\u2026 in the main window's "
     "context menu, or renamed to FILE while the program is not running, it undoes that save"},
    {"FILE.damaged",
     "a draw-history file that could not be read, did not hold a sound history or failed its checksum, renamed so "
     "and never used "
     "(FILE.damaged.2, ... when that name is taken)"},
};

// These rows restate codes that are chosen elsewhere: ExportHistory and ImportHistory, for one,
// return 2 for a refusal. A code that changes there has to be changed here by hand.
constexpr Row kExitStatus[] = {
    {"0",
     "the main window was closed or the script ended; also after --help and --version, and for a second copy that "
     "brought the running one to the front"},
    {"1",
     "no display to show the windows on, and no --script; a display that cannot be opened; a window platform "
     "that Qt has no plugin for, or whose plugin does not start; or the folder of the draw-history file cannot be "
     "made"},
    {"2",
     "a bad command line (an option given twice among them) or --data argument, a script "
     "that cannot be read, a bad script line or one whose command "
     "failed (a file that cannot be written, a save of the draws that was refused), output that cannot be written "
     "(a standard output the program was started without too), an --import that changed nothing because of a "
     "fault, --report, --check or --export on a draw-history file that cannot be used, or a file to open that could "
     "not be handed to the copy running on the draw-history file"},
    {"3", "an --import that saved the draws, but whose answer could not be written"},
};

// The aside stays empty, so the manual page sets these sections as lists of terms and not as
// tables.
std::vector<UsageEntry> Entries(std::span<const Row> rows) {
  std::vector<UsageEntry> entries;
  for (const Row& row : rows) entries.push_back({std::string(row.term), std::string(row.text), {}});
  return entries;
}

// The keys of the screens' context menu: the ones that open it, then each item's.
std::vector<UsageEntry> ContextMenuEntries() {
  std::vector<UsageEntry> entries{{std::string(shell::kContextMenuKeys), std::string(shell::kContextMenuText), {}}};
  for (const shell::ContextMenuItem& item : shell::ContextMenuItems()) {
    // An item without a key has nothing to show in a list of keys and is left out.
    if (!item.key.empty()) entries.push_back({std::string(item.key), std::string(item.text), {}});
  }
  return entries;
}

// Each command by its term; a command without one is in the row of the one before it.
std::vector<UsageEntry> ScriptCommandEntries() {
  std::vector<UsageEntry> entries;
  for (const shell::ScriptCommand& command : shell::ScriptCommands()) {
    // The text of a command without a term is not shown, so the row before it has to describe
    // both.
    if (!command.term.empty()) entries.push_back({std::string(command.term), std::string(command.text), {}});
  }
  return entries;
}

std::vector<UsageEntry> KeyEntries() {
  std::vector<UsageEntry> entries = Entries(kKeys);
  // The temporary vector lives until the loop ends, so its entries can be moved out instead of
  // copied.
  for (UsageEntry& entry : ContextMenuEntries()) entries.push_back(std::move(entry));
  return entries;
}

// Builds terms such as "-h, --help" and "--data FILE". The manual page's Term() relies on this
// form: it sets commas and spaces in roman, names in bold and a value in capitals in italics.
std::vector<UsageEntry> OptionEntries() {
  std::vector<UsageEntry> entries;
  for (const Option& option : ProgramOptions()) {
    std::string term;
    for (const std::string_view name : option.Names()) {
      if (!term.empty()) term += ", ";
      term += name;
    }
    if (!option.value.empty()) {
      term += ' ';
      term += option.value;
    }
    entries.push_back({std::move(term), std::string(option.text), {}});
  }
  return entries;
}

// "[-h] [-V] [--data FILE] [--script FILE | --report]": each option by its first name, those that
// stand instead of one another in one bracket, and two that also go together each in a bracket of
// its own within it. Appended piece by piece: GCC 12 falsely warns (-Wrestrict) on "literal" +
// string in a release build.
std::string Synopsis() {
  std::string synopsis;
  // For the rows --script, --report and --check it marks the "--report" in "[--script FILE |
  // --report]", which is where a bracket has to be inserted once --check joins it.
  std::size_t alternative = 0;  // where the option or options last put in a bracket start
  for (const Option& option : ProgramOptions()) {
    std::string named(option.Names().front());
    if (!option.value.empty()) {
      named += ' ';
      named += option.value;
    }
    // The first row has nothing before it to join, and pop_back on an empty string is undefined,
    // so it gets a bracket of its own whatever its kind.
    if (option.bracket == Option::Bracket::BesidePrevious && !synopsis.empty()) {
      synopsis.pop_back();  // the bracket goes on
      // The first option to join puts the one before it in a bracket: "[--script FILE | --report"
      // becomes "[--script FILE | [--report]", and then " [--check LIST]]" follows. For a further
      // one the mark already stands on '[', so nothing is wrapped twice.
      if (synopsis[alternative] != '[') {
        synopsis.insert(alternative, 1, '[');
        synopsis += ']';
      }
      synopsis += " [";
      synopsis += named;
      synopsis += "]]";
      // The mark is left where it is, so that the next option to join still finds the start of the
      // group.
      continue;
    }
    if (option.bracket == Option::Bracket::InsteadOfPrevious && !synopsis.empty()) {
      synopsis.pop_back();
      synopsis += " | ";
    } else {
      if (!synopsis.empty()) synopsis += ' ';
      synopsis += '[';
    }
    // Taken after the "[" or " | " and before the name, so it points at the name's first
    // character.
    alternative = synopsis.size();
    synopsis += named;
    synopsis += ']';
  }
  return synopsis;
}

// "717-721 1013": the ids in ascending order, runs of consecutive ids joined.
std::string IdRanges(std::vector<int> ids) {
  // Sorts its own copy; the loop below finds a run only when neighbouring ids stand side by side.
  std::ranges::sort(ids);
  std::string text;
  // Each pass takes one run from i to last. For 717 to 721 and 1013 the first pass ends with last
  // = 4 and writes "717-721", the next starts at i = 5 and writes "1013". An id given twice is no
  // run and is written twice, and an empty list gives an empty text.
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t last = i;
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
    if (!text.empty()) text += ' ';
    text += std::to_string(ids[i]);
    if (last > i) text += '-' + std::to_string(ids[last]);
    i = last + 1;
  }
  return text;
}

std::vector<UsageEntry> ScreenEntries() {
  std::vector<UsageEntry> entries;
  for (int screen = 0; screen < shell::kScreenCount; ++screen) {
    // The result of ViewStateOf is dereferenced unchecked, so every number below kScreenCount must
    // have a view state.
    const shell::ScreenDefinition& definition = shell::ScreenDefinitionOf(*shell::ViewStateOf(screen));
    std::vector<int> ids;
    for (const shell::ButtonDefinition& button : definition.buttons) ids.push_back(button.id);
    // The button ids go into the aside, and one aside that is not empty is enough for the manual
    // page to set the whole section as a table. A screen without buttons keeps its row, with an
    // empty third column.
    entries.push_back({std::to_string(screen), std::string(definition.title), IdRanges(std::move(ids))});
  }
  return entries;
}

}  // namespace

// Builds the value anew at each call. The designated initializers must keep the order in which
// Usage declares its members, and each section reads heading, lead, entries, note. Program,
// summary and headings are views, so what they are given must outlive the Usage, as literals do.
Usage ProgramUsage() {
  return {
      .program = kProgramName,
      .summary = "analyse the draws of the 5-of-35 lottery game Tavimar 5",
      .synopsis = Synopsis(),
      .description =
          "The Tavimar 5 Lottery Analyzer: frequencies, regressions, charts and a data-entry screen for "
          "the 5-of-35 lottery game. Without options it opens its main window.",
      .sections =
          {
              {"Options", "", OptionEntries(), ""},
              {"Script commands", "A line that starts with # is a comment.", ScriptCommandEntries(),
               "A bad line, or one whose command fails (a file, or standard output, that cannot be written; a save "
               "of the draws that is refused), is reported as FILE:LINE: what is wrong (for a command that failed, "
               "FILE:LINE: COMMAND: what is wrong), and ends the program with exit code 2."},
              {"Keys", "", KeyEntries(), ""},
              {"State",
               "state prints view= tested= period= selected= selectable= slot= count= random=:", Entries(kStateFields),
               "and while screen 13 is up, entry= (the five numbers entered, 0 for an empty field) and valid=1|0."},
              {"Screens", "The screens by their view numbers, and the ids of their buttons:", ScreenEntries(), ""},
              {"Files", "", Entries(kFiles), ""},
              {"Exit status", "", Entries(kExitStatus), ""},
          },
  };
}

}  // namespace tavimar::program
