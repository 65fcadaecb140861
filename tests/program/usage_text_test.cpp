// The two writers of the usage: the text of --help and the manual page's roff.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "program/command_line/help_text.h"
#include "program/command_line/man_page.h"
#include "program/command_line/usage.h"
#include "shell/script/script_commands.h"

namespace tavimar::program {
namespace {

// Checks what HelpText and ManPage make of a small hand-made Usage, then holds the program's own
// ProgramUsage to a line width, a complete synopsis and agreement with the README. SmallUsage
// supplies the layouts that differ: a text that wraps, a term too long for its column, a note
// after a list and entries with a third cell. Each call returns a fresh value, so a test can alter
// its copy without touching the others.
Usage SmallUsage() {
  return {
      .program = "prog",
      .summary = "count the draws",
      .synopsis = "[-a] [--bee FILE]",
      .description = "Prog counts the draws of a lottery and shows what it counted on a screen of its own.",
      .sections =
          {
              {"Options",
               "",
               {{"-a", "short", ""},
                {"--bee FILE", "a text long enough to need a second line when it starts where the texts start", ""}},
               ""},
              {"Files",
               "",
               {{"/a/rather/long/path/of/the/file.dat", "its text", ""}, {"FILE.lock", "held", ""}},
               "A note after the list."},
              {"Screens", "The screens:", {{"1", "One", "5"}, {"12", "Twelve", "6-8"}}, ""},
          },
  };
}

TEST(HelpText, WrapsTextsUnderTheirColumnAndAlignsTables) {
  // Texts start two blanks after the widest term: "--bee FILE" is 10 wide, so they start at 2 + 10
  // + 2 = 14. The long path is left out of that width and puts its text on the next line, at 2 + 9
  // + 2 = 13 as set by "FILE.lock". The first line of the description is exactly 79 wide, so
  // "own." wraps. In the table the numbers are aligned right.
  EXPECT_EQ(HelpText(SmallUsage()),
            "Usage: prog [-a] [--bee FILE]\n"
            "Prog counts the draws of a lottery and shows what it counted on a screen of its\n"
            "own.\n"
            "\n"
            "Options:\n"
            "  -a          short\n"
            "  --bee FILE  a text long enough to need a second line when it starts where the\n"
            "              texts start\n"
            "\n"
            "Files:\n"
            "  /a/rather/long/path/of/the/file.dat\n"
            "             its text\n"
            "  FILE.lock  held\n"
            "A note after the list.\n"
            "\n"
            "Screens:\n"
            "The screens:\n"
            "   1  One     5\n"
            "  12  Twelve  6-8\n");
}

TEST(HelpText, NoLineOfTheProgramsHelpIsWiderThan79Columns) {
  const std::string help = HelpText(ProgramUsage());
  std::size_t start = 0;
  // Each pass measures one line without its line break. The width is counted in bytes, so a
  // character outside ASCII would count as more than one column.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  }
  // After the loop, start is just past the last line break. Text left over there would not have
  // been measured, so this also makes sure that no line escaped the check.
  EXPECT_EQ(start, help.size()) << "the text ends with a line break";
}

TEST(ManPage, TermsInTheirFonts) {
  struct Case {
    const char* term;
    const char* roff;
  };
  // \fB is bold, \fI italic and \fR roman. What is typed literally is bold, a placeholder in
  // capitals is italic, and the comma or bar between alternatives is roman. "FILE.lock" changes
  // font inside a word. Hyphens become \- but dots stay plain, even in ".hidden", where the font
  // escape already keeps the dot from starting the line.
  const Case cases[] = {
      {"--bee FILE", "\\fB\\-\\-bee\\fR \\fIFILE\\fR"},
      {"-V, --version", "\\fB\\-V\\fR, \\fB\\-\\-version\\fR"},
      {"focus N|top", "\\fBfocus\\fR \\fIN\\fR|\\fBtop\\fR"},
      {"FILE.lock", "\\fIFILE\\fB.lock\\fR"},
      {".hidden", "\\fB.hidden\\fR"},
      {"~/.local/draws.dat", "\\fB~/.local/draws.dat\\fR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Usage usage = SmallUsage();
    usage.sections[0].entries = {{c.term, "what it does", ""}};
    // Matching from .TP to the line break after the text makes sure that nothing is added around
    // the term.
    EXPECT_NE(ManPage(usage, "1.2").find(std::string(".TP\n") + c.roff + "\nwhat it does\n"), std::string::npos);
  }
}

TEST(ManPage, TextIsShownAsTyped) {
  Usage usage = SmallUsage();
  usage.description = ".profile, a\\b and 'quoted' - as typed";
  const std::string page = ManPage(usage, "1.2");
  // A dot at the start of a line would be read as a roff request, so the zero-width \& goes before
  // it. A backslash becomes \e, a straight quote \(aq and a hyphen \-, so that they show as typed.
  EXPECT_NE(page.find("\n\\&.profile, a\\eb and \\(aqquoted\\(aq \\- as typed\n"), std::string::npos) << page;
}

TEST(ManPage, HeaderNameSynopsisAndTables) {
  const std::string page = ManPage(SmallUsage(), "1.2");
  // The first line asks man to run the tbl preprocessor, which the .TS block needs, and it works
  // only as the very first line of the page.
  EXPECT_TRUE(page.starts_with("'\\\" t\n.TH PROG 1 \"\" \"prog 1.2\" \"User Commands\"\n")) << page;
  EXPECT_NE(page.find("\n.SH NAME\nprog \\- count the draws\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\n.SH SYNOPSIS\n.B prog\n[\\fB\\-a\\fR] [\\fB\\-\\-bee\\fR \\fIFILE\\fR]\n"), std::string::npos);
  EXPECT_NE(page.find("\n.SH FILES\n"), std::string::npos);
  EXPECT_NE(page.find("\n.PP\nA note after the list.\n"), std::string::npos);
  // "r l l." aligns the first column right and the others left; the cells are separated by tabs.
  EXPECT_NE(page.find("\n.SH SCREENS\nThe screens:\n.PP\n.TS\nr l l.\n1\tOne\t5\n12\tTwelve\t6\\-8\n.TE\n"),
            std::string::npos)
      << page;
}

TEST(ProgramUsage, TheSynopsisNamesEveryOption) {
  const Usage usage = ProgramUsage();
  ASSERT_FALSE(usage.sections.empty());
  const UsageSection& options = usage.sections.front();
  ASSERT_EQ(options.heading, "Options");
  for (const UsageEntry& option : options.entries) {
    // Cuts the term at its first comma or blank: "-V, --version" gives "-V" and "--data FILE"
    // gives "--data". Of an option with two names, the synopsis thus has to show the first.
    const std::string name = option.term.substr(0, option.term.find_first_of(", "));
    EXPECT_TRUE(usage.synopsis.find("[" + name) != std::string::npos ||
                usage.synopsis.find("| " + name) != std::string::npos)
        << name;
  }
  EXPECT_TRUE(usage.synopsis.starts_with("[-h] [-V] [--data FILE] [--script FILE | [--report] [--check LIST]] "))
      << usage.synopsis;
}

// The cells of a Markdown table's row, "| `a\|b` | text |", as plain text: without the code marks,
// a "\|" as the "|" it stands for, and trimmed.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells;
  std::string cell;
  // Starts behind the opening bar. A cell is stored when the bar that ends it is reached, so text
  // after the last bar is dropped.
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
      // Steps over the bar as well, so that the next pass does not take it for the end of the
      // cell.
      cell += row[++i];
    } else if (row[i] == '|') {
      const std::size_t first = cell.find_first_not_of(' ');
      // " a|b " has its first letter at 1 and its last at 3, giving substr(1, 3). A blank cell is
      // handled apart, since substr would throw on npos.
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') + 1 - first));
      cell.clear();
    } else if (row[i] != '`') {
      cell += row[i];
    }
  }
  return cells;
}

// The rows of the README's table under "Script commands:", less its header.
std::vector<UsageEntry> ReadmeScriptCommands() {
  // If the file cannot be opened, the loop does not run and the result is empty; the size check in
  // the test then fails and prints the path.
  std::ifstream file(TAVIMAR5_README);
  std::vector<UsageEntry> rows;
  bool inSection = false;
  int tableLine = 0;
  for (std::string line; std::getline(file, line);) {
    if (line == "Script commands:") {
      inSection = true;
    } else if (inSection && line.starts_with('|')) {
      // The header and the line under it.
      if (++tableLine <= 2) continue;
      const std::vector<std::string> cells = Cells(line);
      // Missing cells become empty texts, and a third cell becomes "?", which the test reports as
      // an extra column.
      rows.push_back({cells.empty() ? "" : cells[0], cells.size() < 2 ? "" : cells[1], cells.size() > 2 ? "?" : ""});
    } else if (tableLine > 0) {
      // Lines between the heading and the table are passed over; the first line after the table
      // that does not start with a bar ends the reading.
      break;
    }
  }
  return rows;
}

// The README's table of the script commands is the one that --help prints, so that it cannot
// tell of a command that is not there, or otherwise than --help.
TEST(ProgramUsage, TheReadmeListsTheScriptCommandsAsHelpDoes) {
  const std::vector<UsageEntry> readme = ReadmeScriptCommands();
  const Usage usage = ProgramUsage();
  const auto section = std::ranges::find(usage.sections, std::string_view("Script commands"), &UsageSection::heading);
  ASSERT_NE(section, usage.sections.end());
  // Fatal on failure, because the loop indexes both lists with the same i. Rows are compared by
  // position, so their order must agree too.
  ASSERT_EQ(readme.size(), section->entries.size()) << "the README at " << TAVIMAR5_README;
  for (std::size_t i = 0; i < readme.size(); ++i) {
    EXPECT_EQ(readme[i].term, section->entries[i].term);
    EXPECT_EQ(readme[i].text, section->entries[i].text) << readme[i].term;
    EXPECT_EQ(readme[i].aside, "") << readme[i].term << ": a third column";
  }
  // Every command is named in a term, "dialog, ok" naming two.
  for (const shell::ScriptCommand& command : shell::ScriptCommands()) {
    const bool named = std::ranges::any_of(readme, [&command](const UsageEntry& row) {
      std::istringstream words(row.term);
      for (std::string word; words >> word;) {
        // "dialog, ok" splits into "dialog," and "ok", and the cut leaves "dialog" and "ok". A
        // word without a comma or bar is compared whole.
        if (word.substr(0, word.find_first_of(",|")) == command.name) return true;
      }
      return false;
    });
    EXPECT_TRUE(named) << command.name;
  }
}

}  // namespace
}  // namespace tavimar::program
