// The program driven through its script interface on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <map>

#include "e2e/script_run.h"
#include "resources/main_picture.h"

namespace tavimar::testing {
namespace {

// The key=value pairs of a state line.
std::map<QString, QString> Fields(const QString& stateLine) {
  // A pair is cut at its first "=", so "entry=1,4,5" gives "entry" and "1,4,5". Without an "=",
  // indexOf gives -1 and the whole word becomes both key and value. A repeated key keeps its last
  // value.
  std::map<QString, QString> fields;
  for (const QString& pair : stateLine.split(' ', Qt::SkipEmptyParts)) {
    const qsizetype equals = pair.indexOf('=');
    fields[pair.left(equals)] = pair.mid(equals + 1);
  }
  return fields;
}

// The view= of every state line printed.
QStringList Views(const RunResult& result) {
  QStringList views;
  for (const QString& line : result.Lines()) {
    // Other commands print to the same output, so their lines are skipped here.
    if (line.startsWith("view=")) views << Fields(line)["view"];
  }
  return views;
}

// item id -> "enabled" or "grayed", from the output of `menus`.
std::map<int, QString> ItemStates(const QStringList& lines) {
  std::map<int, QString> states;
  for (const QString& line : lines) {
    const QString item = line.trimmed();
    if (!item.startsWith("item ")) continue;
    // The label between id and state can hold spaces, so the state is taken from the end: item 12
    // "About Velmora 'Tavimar 5' Lottery Analyzer" enabled gives 12 and "enabled". An id listed
    // twice keeps its last state.
    states[item.section(' ', 1, 1).toInt()] = item.section(' ', -1);
  }
  return states;
}

TEST(Script, MainButtonsOpenEachScreenAndExitReturns) {
  QString script = "state\n";
  // Buttons 1000 to 1009 open views 1 to 10, and 1013 leads back to view 0 each time. With the
  // first state that makes 1 + 10 * 2 = 21 values.
  for (int n = 0; n <= 9; ++n) script += QString("button %1\nstate\nbutton 1013\nstate\n").arg(1000 + n);
  const RunResult result = ProgramRun().Script(script);
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Views(result), (QStringList{"0", "1", "0", "2", "0", "3", "0", "4", "0",  "5", "0",
                                        "6", "0", "7", "0", "8", "0", "9", "0", "10", "0"}));
}

TEST(Script, CalendarScreensOpenAndCloseTheirSecondLevel) {
  // Button 1020 opens the second level, 1017 closes it and 1013 closes the calendar. The pairs are
  // 5 and 11, 7 and 13, 8 and 12, so the second levels do not follow the order of their calendars.
  const RunResult result = ProgramRun().Script(
      "button 1004\nbutton 1020\nstate\nbutton 1017\nstate\nbutton 1013\n"
      "button 1006\nbutton 1020\nstate\nbutton 1017\nstate\nbutton 1013\n"
      "button 1007\nbutton 1020\nstate\nbutton 1017\nstate\nbutton 1013\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Views(result), (QStringList{"11", "5", "13", "7", "12", "8", "0"}));
}

// The second click must leave view 1 up, and the third, at (600, 410), must bring back the main
// window.
TEST(Script, AClickOnAButtonPressesIt) {
  // (20, 260) lies on "Frequency Analyses"; (300, 200) on no button of the screen it opened.
  const RunResult result = ProgramRun().Script("click 20 260\nstate\nclick 300 200\nstate\nclick 600 410\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Views(result), (QStringList{"1", "1", "0"}));
}

TEST(Script, ExitProgramEndsTheProgram) {
  // The state line after the exit must never run, which the empty output shows.
  const RunResult result = ProgramRun().Script("button 1010\nstate\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.out.isEmpty());
  EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
}

TEST(Script, StartsWithTheWorkingDataReady) {
  const RunResult result = ProgramRun().Script("state\n");
  ASSERT_EQ(result.Lines().size(), 1);
  // Not const, because operator[] of std::map may insert and so needs a map that can change.
  auto fields = Fields(result.Lines()[0]);
  EXPECT_EQ(fields["view"], "0");
  EXPECT_EQ(fields["tested"], "1");
  EXPECT_EQ(fields["count"], "872");
  // The five numbers differ from run to run, so only their rules are checked: each from 1 to 35
  // and, by a count of 1, none twice.
  const QStringList random = fields["random"].split(',');
  ASSERT_EQ(random.size(), 5);
  for (const QString& n : random) {
    EXPECT_GE(n.toInt(), 1);
    EXPECT_LE(n.toInt(), 35);
    EXPECT_EQ(random.count(n), 1);
  }
}

TEST(Script, MainMenuItemsAreGrayedWhileAScreenIsUp) {
  // With focus 0 the second menus and button 1010 go to the main window under the open screen. Had
  // 1010 ended the program, the last state line would be missing and the line count below would
  // fail.
  const RunResult result = ProgramRun().Script("menus\nbutton 1002\nfocus 0\nmenus\nbutton 1010\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QStringList lines = result.Lines();
  ASSERT_EQ(lines.size(), 2 * 13 + 1);
  EXPECT_EQ(lines.mid(0, 4),
            (QStringList{R"(popup "About")", R"(  item 12 "About Velmora 'Tavimar 5' Lottery Analyzer" enabled)",
                         R"(popup "Help")", R"(  item 109 "Frequency Analyzer Help" enabled)"}));
  for (const auto& [item, state] : ItemStates(lines.mid(0, 13))) EXPECT_EQ(state, "enabled") << item;
  for (const auto& [item, state] : ItemStates(lines.mid(13, 13))) EXPECT_EQ(state, "grayed") << item;
  // A main button (Exit Program included) does nothing while a screen is up.
  EXPECT_EQ(Fields(lines.back())["view"], "3");
}

TEST(Script, CalendarItemsAreGrayedWhileTheirSecondLevelIsUp) {
  struct Case {
    int mainButton;
    int calendar;
    std::vector<int> grayed;
  };
  const Case cases[] = {{1004, 5, {1131, 301, 302, 303, 304, 401, 402, 403, 404}},
                        {1006, 7, {1151}},
                        {1007, 8, {1161, 301, 302, 303, 304, 401, 402, 403, 404}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calendar);
    // The first menus must list the calendar's own menu, hence the focus on it while the second
    // level covers it. Then focus top is needed so that 1017 reaches the second level and closes
    // it; the calendar is left on top for the second menus.
    const RunResult result = ProgramRun().Script(QString("button %1\nbutton 1020\nfocus %2\nmenus\nstate\n"
                                                         "focus top\nbutton 1017\nmenus\n")
                                                     .arg(c.mainButton)
                                                     .arg(c.calendar));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.Lines();
    // The single state line divides the two menu listings. indexOf gives -1 if it is missing and 0
    // if no menu came before it; the assertion below stops on both.
    const qsizetype stateLine = lines.indexOf(QRegularExpression("^view=.*"));
    ASSERT_GT(stateLine, 0);
    const auto during = ItemStates(lines.mid(0, stateLine));
    const auto after = ItemStates(lines.mid(stateLine + 1));
    // Equal sizes alone do not prove equal ids; after.at below throws if an item is missing from
    // the second listing.
    ASSERT_EQ(during.size(), after.size());
    for (const auto& [item, state] : during) {
      // Both directions are checked: a listed item must be gray, and an item not listed must stay
      // enabled.
      const bool grayed = std::find(c.grayed.begin(), c.grayed.end(), item) != c.grayed.end();
      EXPECT_EQ(state, grayed ? "grayed" : "enabled") << item;
      EXPECT_EQ(after.at(item), "enabled") << item;
    }
    // The state line names the screen on top, not the calendar that has the focus: 5 + 6 = 11, 7 +
    // 6 = 13, 8 + 4 = 12.
    EXPECT_EQ(Fields(lines[stateLine])["view"].toInt(), c.calendar + (c.calendar == 5 ? 6 : c.calendar == 7 ? 6 : 4));
  }
}

TEST(Script, ExitOfACalendarDoesNothingWhileItsSecondLevelIsUp) {
  // Buttons 1013 and 1021 are pressed on calendar 5 while view 11 lies over it, and 11 must still
  // be up. Button 1017, after focus top, then uncovers calendar 5, which shows that it was not
  // closed underneath.
  const RunResult result = ProgramRun().Script(
      "button 1004\nbutton 1020\nfocus 5\nbutton 1013\nbutton 1021\nstate\nfocus top\nbutton 1017\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(Views(result), (QStringList{"11", "5"}));
}

TEST(Script, SelectorCommandsReachTheSecondLevelScreen) {
  // Item 617 selects number 17, button 1016 steps up to 18, and 1015 pressed twice steps down to
  // 16. All go to view 12, opened over its calendar, without a focus command.
  const RunResult result = ProgramRun().Script(
      "button 1007\nbutton 1020\nmenu 617\nstate\nbutton 1016\nstate\nbutton 1015\nbutton 1015\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QStringList lines = result.Lines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(Fields(lines[0])["view"], "12");
  EXPECT_EQ(Fields(lines[0])["tested"], "17");
  EXPECT_EQ(Fields(lines[1])["tested"], "18");
  EXPECT_EQ(Fields(lines[2])["tested"], "16");
}

TEST(Script, HelpCommandsOpenTheirOwnDialogs) {
  // Each dialog is ended with ok before the next button, since a button pressed under an open
  // dialog is a script error.
  const RunResult result = ProgramRun().Script(
      "menu 113\ndialog\nok\nbutton 1004\nbutton 1020\nmenu 1132\ndialog\nok\n"
      "button 1017\nbutton 1013\nbutton 1006\nbutton 1020\nmenu 1152\ndialog\nok\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QStringList lines = result.Lines();
  // Three lines come from item 113, two from 1132, six from 1152 and one from state, so the third
  // dialog starts at index 5.
  ASSERT_EQ(lines.size(), 3 + 2 + 6 + 1);
  EXPECT_EQ(
      lines.mid(0, 3),
      (QStringList{R"(caption "Frequency Chart Help")",
                   R"(text "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected Date.")",
                   R"(text "First select End-Date for the Chart, then View the Chart.")"}));
  // The caption and first text equal those of item 113; what tells the two dialogs apart is the
  // missing line about selecting the End-Date.
  EXPECT_EQ(lines.mid(3, 2),
            (QStringList{
                R"(caption "Frequency Chart Help")",
                R"(text "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected Date.")"}));
  EXPECT_EQ(lines[5], R"(caption "Enter New or Change Old Data Help")");
  EXPECT_EQ(lines[6], R"(text "Enter New or Change Old Numbers for Selected Date.")");
  EXPECT_EQ(Fields(lines.back())["view"], "13");
}

TEST(Script, AboutBoxShowsTheVersion) {
  const RunResult result = ProgramRun().Script("menu 12\ndialog\nok\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  // The caption ends in a space, which is part of what is expected. The version is joined in by
  // the compiler from adjacent string literals.
  EXPECT_EQ(result.Lines().mid(0, 4),
            (QStringList{R"(caption "About ")", R"(text "Velmora 'Tavimar 5' Lottery Analyzer")",
                         R"(text "Version )" TAVIMAR5_VERSION R"(")", R"(text "for MS-Windows 3.0 and Up")"}));
}

TEST(Script, NestedMenusAreListedByLevel) {
  const RunResult result = ProgramRun().Script("button 1001\nmenus\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QStringList lines = result.Lines();
  // One line for the outer popup, five rows of a popup with seven items each, and two lines for
  // Help: 43 in all.
  ASSERT_EQ(lines.size(), 1 + 5 * 8 + 2);
  EXPECT_EQ(lines.mid(0, 3),
            (QStringList{R"(popup "Number to Test")", R"(  popup "   1    2    3    4    5    6    7")",
                         R"(    item 601 "1" enabled)"}));
  // Index 0 is the outer popup, 1 to 8 the first row and 9 the second row's popup, so 10 is that
  // row's first item, 608. The label keeps its leading spaces.
  EXPECT_EQ(lines[10], R"(    item 608 "  8" enabled)");
  EXPECT_EQ(lines.mid(lines.size() - 2),
            (QStringList{R"(popup "Help")", R"(  item 110 "Regression Analyzer Help" enabled)"}));
}

TEST(Script, ShotAndWindowSaveWhatTheScreenShows) {
  // Held in a variable because its temporary folder, with the saved pictures in it, is deleted
  // when the run is destroyed.
  const ProgramRun run;
  const RunResult result = run.Script(QString("shot %1\nbutton 1000\nwindow %2\nshot %3\n")
                                          .arg(run.Path("main.png"), run.Path("screen.png"), run.Path("blank.png")));
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QImage main(run.Path("main.png"));
  // An unreadable picture has an empty size, so this stops the test before any pixel is read.
  ASSERT_EQ(main.size(), QSize(638, 440));
  const gdi::Surface picture = resources::MainPicture();
  // The picture's origin lies at (177, 35) of the client area, so its pixel (285, 175) is looked
  // up at (462, 210). Column 176, just left of it, must be opaque gray, which catches a picture
  // drawn too far left.
  EXPECT_EQ(main.pixel(177, 35), picture.At(0, 0).Pixel());
  EXPECT_EQ(main.pixel(177 + 285, 35 + 175), picture.At(285, 175).Pixel());
  EXPECT_EQ(main.pixel(176, 35), 0xFFC0C0C0u);
  const QImage window(run.Path("screen.png"));
  EXPECT_EQ(window.width(), 638);
  EXPECT_GT(window.height(), 440);  // the menu bar over the client area
  EXPECT_EQ(QImage(run.Path("blank.png")).size(), QSize(638, 440));
}

TEST(Script, BadLinesEndTheProgramWithTheirPlace) {
  struct Case {
    QString script;
    QString error;  // what stderr starts with
  };
  const Case cases[] = {
      {"bogus\n", R"(<stdin>:1: unknown command "bogus")"},
      {"# comment\n\nbutton\n", "<stdin>:3: button takes a button id"},
      {"button x\n", R"(<stdin>:1: button: "x" is not a number)"},
      {"button 1013\n", "<stdin>:1: button: the screen has no button 1013"},
      {"menu 999\n", "<stdin>:1: menu: the screen's menu has no item 999"},
      {"focus 5\n", "<stdin>:1: focus: screen 5 is not open"},
      {"focus 14\n", R"(<stdin>:1: focus: "14" is not a screen number (0 to 13), top or statistics)"},
      {"click 638 10\n", "<stdin>:1: click: (638, 10) is outside the client area (0..637, 0..439)"},
      {"click 5 -1\n", "<stdin>:1: click: (5, -1) is outside the client area"},
      {"state now\n", "<stdin>:1: state takes no arguments"},
      {"dialog\n", "<stdin>:1: dialog: no dialog is open"},
      {"ok\n", "<stdin>:1: ok: no dialog is open"},
      {"menu 113\nbutton 1000\n", "<stdin>:2: button: a dialog is open; end it with ok first"},
      {"button 1000\nfocus 0\nmenu 12\ndialog\n", "<stdin>:4: dialog: no dialog is open"},  // grayed: did nothing
      {"shot /nonexistent/folder/x.png\n",
       "<stdin>:1: shot: cannot write /nonexistent/folder/x.png: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.toStdString());
    // The added state line would print view= if the script went on after the error.
    const RunResult result = ProgramRun().Script(c.script + "state\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.startsWith(c.error)) << result.err.toStdString();
    // One newline means that the error is a single line, with nothing else on standard error.
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_FALSE(result.out.contains("view=")) << "went on after the error";
  }
  // What the lines before the error did stands.
  const RunResult result = ProgramRun().Script("button 1000\nstate\nbogus\nstate\n");
  // The first state line has already printed view 1; the one after the bad line adds nothing.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(Views(result), QStringList{"1"});
}

}  // namespace
}  // namespace tavimar::testing
