// The script's key command: keys pressed as the keyboard presses them, on the window with the
// focus or the dialog open over it.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

// The value of one field of each state line printed that has it.
QStringList Field(const RunResult& result, const QString& name) {
  QStringList values;
  const QRegularExpression field("(?:^| )" + name + "=(\\S+)");
  for (const QString& line : result.Lines()) {
    if (const QRegularExpressionMatch match = field.match(line); line.startsWith("view=") && match.hasMatch()) {
      values << match.captured(1);
    }
  }
  return values;
}

TEST(ScriptKeys, ArrowsEnterAndEscapeOnTheMainWindowAndAScreen) {
  // The focus starts on the first button, "Frequency Analyses"; Down follows its column.
  const RunResult result = ProgramRun().Script(
      "key Down\nkey Down\nkey Return\nstate\nkey Escape\nstate\n"
      // Back on "Conjunction Analyses": across to "Archives + Trend Analyses", down its column to
      // "Random Generator" and no further, so that Enter opens it rather than ending the program.
      "key Right\nkey Down\nkey Down\nkey Down\nkey Return\nstate\nkey Esc\nkey Space\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Field(result, "view"), (QStringList{"3", "0", "10", "10"}));
}

TEST(ScriptKeys, CalendarKeysStepAsTheirButtons) {
  const RunResult result = ProgramRun().Script(
      "button 1004\nkey Home\nstate\nkey Right\nkey PgDown\nstate\nkey Left\nkey PgUp\nstate\nkey End\nstate\n"
      "button 1013\nbutton 1006\nkey Home\nkey Left\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Field(result, "selected"), (QStringList{"0", "9", "0", "871", "870"}));
  EXPECT_EQ(Field(result, "slot").last(), "207");
}

TEST(ScriptKeys, F1OpensTheScreensHelpAndEscapeClosesIt) {
  const RunResult result = ProgramRun().Script("button 1002\nkey F1\ndialog\nkey Esc\nstate\nkey Esc\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  ASSERT_FALSE(result.Lines().isEmpty());
  EXPECT_EQ(result.Lines()[0].toStdString(), R"(caption "Conjunction Analyses Help")");
  EXPECT_EQ(Field(result, "view"), (QStringList{"3", "0"}));
}

// The main window's F1 opens its Help popup; the keys after it reach the popup, as the keyboard's
// do, until it is closed.
TEST(ScriptKeys, KeysReachAnOpenPopupMenu) {
  const RunResult chosen = ProgramRun().Script("key F1\nkey Down\nkey Return\ndialog\nok\nstate\n");
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
  ASSERT_FALSE(chosen.Lines().isEmpty());
  EXPECT_EQ(chosen.Lines()[0].toStdString(), R"(caption "Frequency Analyses Help")");
  EXPECT_EQ(Field(chosen, "view"), QStringList{"0"});
  // Escape closes the popup and then leaves the menu bar: Down and Return are the buttons' again,
  // "Regression Analyses" under "Frequency Analyses".
  const RunResult closed = ProgramRun().Script("key F1\nkey Esc\nkey Esc\nkey Down\nkey Return\nstate\n");
  ASSERT_EQ(closed.exitCode, 0) << closed.err.toStdString();
  EXPECT_EQ(Field(closed, "view"), QStringList{"2"});
}

TEST(ScriptKeys, NumbersAreTypedOnEnterNewData) {
  const RunResult result = ProgramRun().Script(
      "button 1006\nkey PgDown\nbutton 1020\n"
      "key 1\nkey 2\nkey 7\nkey 3\nkey Space\nkey 3\nkey 5\nkey 2\nkey 0\nstate\n"
      "key Backspace\nkey Backspace\nstate\nkey 3\nkey 5\nkey 2\nkey 0\nbutton 1000\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Field(result, "entry"), (QStringList{"3,7,12,20,35", "0,0,3,7,12"}));
  EXPECT_EQ(Field(result, "valid"), (QStringList{"1", "0"}));
  // Saved as the next draw: the calendar underneath, its newest draw now the one entered.
  EXPECT_EQ(Field(result, "view").last(), "7");
  EXPECT_EQ(Field(result, "count").last(), "873");
}

TEST(ScriptKeys, EnterEndsATypedNumberBeforeItPressesTheFocusedButton) {
  // The focus is on "Save New Data and Exit", the screen's first button.
  const RunResult result = ProgramRun().Script(
      "button 1006\nkey PgDown\nbutton 1020\nkey 4\nkey 5\nkey 6\nkey 7\nkey 1\nkey Return\nstate\n"
      "key Return\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Field(result, "view"), (QStringList{"13", "7"}));
  EXPECT_EQ(Field(result, "entry"), QStringList{"1,4,5,6,7"});
  EXPECT_EQ(Field(result, "count").last(), "873");
}

TEST(ScriptKeys, ANameThatIsNoKeyIsAnErrorOfItsLine) {
  struct Case {
    QString script;
    QString error;
  };
  const Case cases[] = {
      {"state\nkey Foo\n", R"(<stdin>:2: key: "Foo" is not a key name)"},
      {"key F1,F2\n", R"(<stdin>:1: key: "F1,F2" is not a key name)"},
      {"key Ctrl+\n", R"(<stdin>:1: key: "Ctrl+" is not a key name)"},
      {"key\n", "<stdin>:1: key takes a key name such as Left, PgDown, F1, Esc, Return or 1"},
      {"key Left Right\n", "<stdin>:1: key takes a key name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.toStdString());
    const RunResult result = ProgramRun().Script(c.script + "state\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.startsWith(c.error)) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
  }
}

}  // namespace
}  // namespace tavimar::testing
