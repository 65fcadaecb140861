// What a script command needs of the windows, by its row: the reasons it is refused before it
// runs, whichever front end runs it.
#include "shell/script/script_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimar::shell {
namespace {

const ScriptCommand& Command(std::string_view name) {
  const ScriptCommand* command = ScriptCommandNamed(name);
  EXPECT_NE(command, nullptr) << name;
  return *command;
}

TEST(ScriptCommands, AreRefusedByWhatTheyNeed) {
  const std::string closed = "cannot write to standard output: it was closed when the program started";
  const ScriptSituation plain;
  const ScriptSituation dialog{.dialogOpen = true};
  const ScriptSituation box{.boxOpen = true};
  const ScriptSituation statistics{.onStatistics = true};
  const ScriptSituation noWindow{.windowOpen = false};
  const ScriptSituation noOutput{.outputProblem = closed};
  struct Case {
    const char* command;
    const char* rest;
    const ScriptSituation& now;
    std::string refusal;
  };
  const std::string onStatistics = "the statistics window holds the focus; focus top goes back to the screens";
  const std::string offStatistics = "the statistics window does not hold the focus (statistics opens it)";
  const std::string dialogOpen = "a dialog is open; end it with ok first";
  const std::string boxOpen = "a box is open; answer it with ok first";
  const Case cases[] = {
      {"button", "1000", plain, ""},
      // A dialog of the screens holds back what gives them input, and nothing else.
      {"button", "1000", dialog, dialogOpen},
      {"focus", "0", dialog, dialogOpen},
      {"import", "a.csv", dialog, dialogOpen},
      {"dialog", "", dialog, ""},
      {"key", "Esc", dialog, ""},
      {"state", "", dialog, ""},
      // What acts on a screen does not act on the statistics window, which takes what it alone does.
      {"button", "1000", statistics, onStatistics},
      {"texts", "", statistics, onStatistics},
      {"shot", "a.png", statistics, onStatistics},
      {"print", "a.pdf", statistics, onStatistics},
      {"window", "a.png", statistics, ""},
      {"key", "Left", statistics, ""},
      {"copy", "", statistics, ""},
      {"check", "1,2,3,4,5", statistics, ""},
      {"check", "1,2,3,4,5", plain, offStatistics},
      {"tables", "", plain, offStatistics},
      {"save", "a.csv", plain, offStatistics},
      // A question waits while another box is open.
      {"import", "a.csv", box, boxOpen},
      {"undo", "", box, boxOpen},
      {"statistics", "", box, boxOpen},
      {"ok", "", box, ""},
      {"press", "No", box, ""},
      // "-" is standard output for what writes a file, and only for that.
      {"shot", "-", noOutput, closed},
      {"export", "-", noOutput, closed},
      {"clipboard", "-", noOutput, closed},
      {"shot", "a.png", noOutput, ""},
      {"import", "-", noOutput, ""},
      {"state", "", noWindow, "no window is open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.rest);
    EXPECT_EQ(ScriptRefusal(Command(c.command), c.rest, c.now), c.refusal);
  }
}

TEST(ScriptCommands, AreFoundByTheirNames) {
  for (const ScriptCommand& command : ScriptCommands()) EXPECT_EQ(ScriptCommandNamed(command.name), &command);
  EXPECT_EQ(ScriptCommandNamed("Focus"), nullptr);
  EXPECT_EQ(ScriptCommandNamed(""), nullptr);
}

}  // namespace
}  // namespace tavimar::shell
