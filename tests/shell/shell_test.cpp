/*
 * Drives a Shell through button presses, menu choices and close requests, and checks which windows
 * open and close, where the view and the focus go, and what gets painted. Screen 0 is the main
 * window; its buttons 1000 to 1009 open screens 1 to 10, and button 1020 on screens 5, 7 and 8
 * opens a second level, 11, 13 and 12. The fixture fills the handler table and the catalog and
 * then starts the shell, so a test begins with just the main window open. The fake platform and
 * the paint routines keep records that the tests compare.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analyses/selectors.h"
#include "data/built_in_history.h"
#include "resources/main_picture.h"
#include "shell/main_window.h"
#include "shell/screen_geometry.h"
#include "shell/shell_handlers.h"

namespace tavimar::shell {
namespace {

// Makes no real windows: it notes the screen number of each call, in call order where a vector is
// used. Quit only sets a flag, and a dialog stays up until the test calls DialogEnded.
class FakePlatform final : public WindowPlatform {
 public:
  bool CreateWindow(ScreenWindow& window) override {
    if (failCreate) return false;
    created.push_back(window.Screen());
    return true;
  }
  void DestroyWindow(ScreenWindow& window) override { destroyed.push_back(window.Screen()); }
  void ShowSurface(ScreenWindow& window) override { shown.insert(window.Screen()); }
  void MenuItemChanged(ScreenWindow&, int, bool) override {}
  void Activate(ScreenWindow& window) override { activated.push_back(window.Screen()); }
  void ShowDialog(const resources::DialogResource& dialog, ScreenWindow& parent) override {
    dialogs.push_back(std::string(dialog.name));
    dialogParent = parent.Screen();
  }
  void Quit() override { quit = true; }

  // While this is set, CreateWindow refuses and leaves no entry in created.
  bool failCreate = false;
  std::vector<int> created, destroyed, activated;
  std::set<int> shown;
  std::vector<std::string> dialogs;
  int dialogParent = -1;
  bool quit = false;
};

struct PaintRecord {
  int screen;
  gdi::Colour cornerBefore;  // what the paint found where the last paint left its mark
};

// A shell over the real shared table, with paint routines that record each paint.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : state_(data::DrawStore(data::BuiltInHistory())) {
    AddShellHandlers(table_);
    analyses::AddSelectorHandlers(table_);
    catalog_[kMainScreen].paint = PaintMainWindow;
    for (int screen = 1; screen < kScreenCount; ++screen) {
      catalog_[screen].paint = [this](PaintContext& context) {
        // The pixel is read before the mark is drawn: Red means the mark of an earlier paint
        // survived, LightGray that the surface was erased.
        paints_.push_back({context.window.Screen(), context.window.Surface().At(10, 10)});
        // Mark the surface so that an erase shows.
        context.dc.SetBkColor(palette::Red);
        context.dc.TextOut(10, 10, "x", 1);
      };
    }
    // Start opens and paints the main window, so the table and the catalog must be filled by now.
    shell_.Start();
  }

  ScreenWindow& Window(int screen) {
    ScreenWindow* window = shell_.Find(screen);
    EXPECT_NE(window, nullptr) << "screen " << screen;
    return *window;
  }
  void Press(int screen, int button) { shell_.PressButton(Window(screen), button); }
  int View() const { return state_.viewState; }
  // Needs both items enabled; one grayed item is enough to make it false.
  bool MainHelpEnabled() { return Window(0).MenuItemEnabled(12) && Window(0).MenuItemEnabled(113); }
  // Lists screens by number, not in the order they were opened.
  std::vector<int> OpenScreens() {
    std::vector<int> screens;
    for (int s = 0; s < kScreenCount; ++s) {
      if (shell_.Find(s) != nullptr) screens.push_back(s);
    }
    return screens;
  }

  AppState state_;
  HandlerTable table_;
  ScreenCatalog catalog_;
  FakePlatform platform_;
  // Members are initialised in the order they are declared, so the four objects passed here must
  // stay above this one.
  Shell shell_{state_, table_, catalog_, platform_};
  std::vector<PaintRecord> paints_;
};

TEST_F(ShellTest, StartsOnTheMainWindowWithItsPictureAndWorkingData) {
  EXPECT_EQ(platform_.created, std::vector<int>{0});
  EXPECT_EQ(View(), 0);
  EXPECT_EQ(shell_.Focused(), shell_.MainWindow());
  EXPECT_EQ(state_.testedNumber, 1);
  EXPECT_EQ(state_.store.DrawCount(), 872);
  EXPECT_TRUE(data::IsValidDraw(data::DrawRecord{state_.randomSet}));
  const gdi::Surface picture = resources::MainPicture();
  const gdi::Surface& surface = Window(0).Surface();
  EXPECT_EQ(surface.At(177, 35), picture.At(0, 0));
  // The picture's corner is at (177, 35), so its last pixel (285, 175) lands on (462, 210). Column
  // 176, just left of it, is still background.
  EXPECT_EQ(surface.At(177 + 285, 35 + 175), picture.At(285, 175));
  EXPECT_EQ(surface.At(176, 35), palette::LightGray);
  EXPECT_TRUE(platform_.shown.contains(0));
}

TEST_F(ShellTest, MainButtonsOpenTheirScreenAndExitReturns) {
  for (int n = 0; n <= 9; ++n) {
    SCOPED_TRACE(n);
    Press(0, 1000 + n);
    // Button 1003, for example, opens screen 4, and the view takes the number of that screen.
    EXPECT_EQ(View(), n + 1);
    EXPECT_EQ(Window(n + 1).Owner(), shell_.MainWindow());
    EXPECT_EQ(shell_.Focused(), &Window(n + 1));
    EXPECT_FALSE(MainHelpEnabled());
    for (int item = 109; item <= 118; ++item) EXPECT_FALSE(Window(0).MenuItemEnabled(item));
    Press(n + 1, 1013);
    EXPECT_EQ(View(), 0);
    EXPECT_EQ(OpenScreens(), std::vector<int>{0});
    EXPECT_TRUE(MainHelpEnabled());
    EXPECT_EQ(shell_.Focused(), shell_.MainWindow());
  }
}

TEST_F(ShellTest, MainButtonWhileAScreenIsUpDoesNothing) {
  Press(0, 1001);
  // From the main view 1005 would open screen 6 and 1010 would end the program; with screen 2 up
  // neither may happen.
  Press(0, 1005);  // the user moved the screen aside and clicked the main window
  Press(0, 1010);
  EXPECT_EQ(View(), 2);
  EXPECT_EQ(OpenScreens(), (std::vector<int>{0, 2}));
  EXPECT_FALSE(platform_.quit);
}

TEST_F(ShellTest, CalendarScreensOpenTheirSecondLevelAndGrayTheirItems) {
  struct Case {
    int calendar;
    int secondLevel;
    std::vector<int> grayed;
  };
  const Case cases[] = {
      {5, 11, {1131, 301, 302, 303, 304, 401, 402, 403, 404}}, {7, 13, {1151}}, {8, 12, {1161, 301, 304, 401, 404}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calendar);
    // Calendar 5 is opened by button 1004, since the button numbers start from 1000 and the
    // screens they open from 1.
    Press(0, 1000 + c.calendar - 1);
    Press(c.calendar, 1020);
    EXPECT_EQ(View(), c.secondLevel);
    EXPECT_EQ(Window(c.secondLevel).Owner(), &Window(c.calendar));
    for (int item : c.grayed) EXPECT_FALSE(Window(c.calendar).MenuItemEnabled(item)) << item;

    // The calendar's own buttons do nothing meanwhile; its Exit leaves both screens open.
    Press(c.calendar, 1020);
    Press(c.calendar, 1013);
    EXPECT_EQ(View(), c.secondLevel);
    EXPECT_EQ(OpenScreens(), (std::vector<int>{0, c.calendar, c.secondLevel}));

    // So does the window manager's close on the calendar; on the second level it is its Exit.
    shell_.RequestClose(Window(c.calendar));
    EXPECT_EQ(OpenScreens(), (std::vector<int>{0, c.calendar, c.secondLevel}));
    shell_.RequestClose(Window(c.secondLevel));
    EXPECT_EQ(View(), c.calendar);
    EXPECT_EQ(OpenScreens(), (std::vector<int>{0, c.calendar}));
    // Each item grayed when the second level opened must come back when it closes, or the
    // calendar's menu would stay partly dead.
    for (int item : c.grayed) EXPECT_TRUE(Window(c.calendar).MenuItemEnabled(item)) << item;
    EXPECT_EQ(shell_.Focused(), &Window(c.calendar));
    Press(c.calendar, 1013);
    EXPECT_EQ(View(), 0);
  }
}

TEST_F(ShellTest, ExitProgramClosesEveryWindow) {
  Press(0, 1010);
  EXPECT_TRUE(platform_.quit);
  EXPECT_FALSE(shell_.Running());
  EXPECT_EQ(platform_.destroyed, std::vector<int>{0});
}

TEST_F(ShellTest, ClosingTheMainWindowTakesOpenScreensWithIt) {
  Press(0, 1004);
  Press(5, 1020);
  shell_.RequestClose(Window(0));
  // Owned windows go before their owners: 11 belongs to 5, and 5 to the main window. Unlike a
  // calendar, the main window can be closed with screens open above it.
  EXPECT_EQ(platform_.destroyed, (std::vector<int>{11, 5, 0}));
  EXPECT_TRUE(platform_.quit);
}

TEST_F(ShellTest, GrayedMenuItemDoesNothing) {
  Press(0, 1001);
  // Item 113 of the main window is grayed while screen 2 is up, so no dialog may appear; item 110
  // on screen 2 itself still works.
  shell_.ChooseMenuItem(Window(0), 113);
  EXPECT_TRUE(platform_.dialogs.empty());
  shell_.ChooseMenuItem(Window(2), 110);
  EXPECT_EQ(platform_.dialogs, std::vector<std::string>{"DIALOG_2"});
  EXPECT_EQ(platform_.dialogParent, 2);
}

TEST_F(ShellTest, HelpCommandsOpenTheirOwnDialogs) {
  shell_.ChooseMenuItem(Window(0), 113);
  shell_.DialogEnded();
  Press(0, 1004);
  Press(5, 1020);
  shell_.ChooseMenuItem(Window(11), 1132);
  ASSERT_EQ(platform_.dialogs, (std::vector<std::string>{"DIALOG_5", "DIALOG_5B"}));
  // The two captions are equal, so only the resource names above tell which dialog was opened.
  EXPECT_EQ(resources::FindDialog("DIALOG_5")->caption, resources::FindDialog("DIALOG_5B")->caption);
}

TEST_F(ShellTest, MenuCommandsAndInternalCommandsReachTheFocusedScreen) {
  std::vector<int> receivers;
  table_.Add(MessageKind::Button, 1021,
             [](Shell& shell, ScreenWindow&, const Message&) { shell.SendToMainWindow(11115); });
  table_.Add(MessageKind::Command, 11115,
             [&](Shell&, ScreenWindow& receiver, const Message&) { receivers.push_back(receiver.Screen()); });
  Press(0, 1007);
  Press(8, 1021);
  shell_.GiveFocus(Window(0));
  Press(8, 1021);
  // The command is sent to the main window, yet screen 8 receives it both times, even after the
  // focus was given to window 0 in between.
  EXPECT_EQ(receivers, (std::vector<int>{8, 8}));

  // A selector chosen on the second-level screen acts there and repaints its chart area.
  Press(8, 1020);
  paints_.clear();
  shell_.ChooseMenuItem(Window(12), 617);
  EXPECT_EQ(state_.testedNumber, 17);
  ASSERT_EQ(paints_.size(), 1u);
  EXPECT_EQ(paints_[0].screen, 12);
  // Button 1015 steps the tested number down by one, from 17 to 16.
  Press(12, 1015);
  EXPECT_EQ(state_.testedNumber, 16);
}

TEST_F(ShellTest, ExtraEntriesOfAScreenComeBeforeTheSharedTable) {
  int saved = 0;
  // The shared table has an entry for button 1000 too, which opens screen 1 from the main window.
  // On screen 13 this one must take the press and leave the view and the open windows alone.
  catalog_[13].extra.Add(MessageKind::Button, 1000,
                         [&](Shell&, ScreenWindow& receiver, const Message&) { saved = receiver.Screen(); });
  Press(0, 1006);
  Press(7, 1020);
  Press(13, 1000);
  EXPECT_EQ(saved, 13);
  EXPECT_EQ(View(), 13);
  EXPECT_EQ(OpenScreens(), (std::vector<int>{0, 7, 13}));
}

TEST_F(ShellTest, InvalidationRepaintsTheChartAreaAndUncoveringRepaintsInFull) {
  catalog_[10].paint = [&](PaintContext& context) {
    paints_.push_back({10, context.window.Surface().At(10, 10)});
    context.dc.SetBkColor(palette::Red);
    context.dc.TextOut(10, 10, "x", 1);
    context.dc.TextOut(10, 420, "x", 1);  // outside the chart area
  };
  Press(0, 1009);
  const gdi::Surface& surface = Window(10).Surface();
  // The first paint is a full one, so the mark at y 420 appears although it lies outside the chart
  // area.
  ASSERT_EQ(surface.At(10, 420), palette::Red);
  shell_.InvalidateChartArea(Window(10));
  shell_.PressButton(Window(10), 717);  // any event ends with the pending paint
  ASSERT_EQ(paints_.size(), 2u);
  EXPECT_EQ(paints_[1].cornerBefore, palette::Red);  // not erased first

  Press(0, 1004);  // ignored: a screen is up
  Press(10, 1013);
  Press(0, 1004);
  Press(5, 1020);
  // Drops the paints made while opening 5 and 11, so that only the one caused by uncovering screen
  // 5 is counted.
  paints_.clear();
  Press(11, 1017);
  ASSERT_EQ(paints_.size(), 1u);
  EXPECT_EQ(paints_[0].screen, 5);
  EXPECT_EQ(paints_[0].cornerBefore, palette::LightGray);  // erased first
}

TEST_F(ShellTest, AScreenThatCannotBeMadeLeavesEverythingAsItWas) {
  platform_.failCreate = true;
  Press(0, 1002);
  EXPECT_EQ(View(), 0);
  EXPECT_TRUE(MainHelpEnabled());
  EXPECT_EQ(OpenScreens(), std::vector<int>{0});
  platform_.failCreate = false;
  Press(0, 1004);
  platform_.failCreate = true;
  // With the second level refused, calendar 5 must keep the view, and items 1131 and 301, which a
  // successful opening grays, must stay enabled.
  Press(5, 1020);
  EXPECT_EQ(View(), 5);
  EXPECT_TRUE(Window(5).MenuItemEnabled(1131));
  EXPECT_TRUE(Window(5).MenuItemEnabled(301));
}

}  // namespace
}  // namespace tavimar::shell
