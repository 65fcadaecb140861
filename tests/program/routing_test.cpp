// The program's command routing and screen transitions, on a platform that only records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/main_picture.h"
#include "shell/primitives.h"
#include "shell/screen_geometry.h"
#include "support/program_harness.h"

namespace tavimar::shell {
namespace {

// Screens are named by their numbers here, as in the tables of transitions.
ViewState V(int number) { return ViewStateOf(number).value(); }

struct PaintRecord {
  int screen;
  gdi::Colour cornerBefore;  // what the paint found where the last paint left its mark
};

// The program as composed for the desktop, with paint routines of the screens that record each
// paint instead.
class Routing : public ::testing::Test {
 protected:
  Routing() {
    for (int screen = 1; screen < kScreenCount; ++screen) {
      catalog_[V(screen)].paint = [this](PaintContext& context) {
        paints_.push_back({Number(context.window.Screen()), context.window.Surface().At(10, 10)});
        // Mark the surface so that an erase shows.
        context.dc.SetBkColor(palette::Red);
        context.dc.TextOut(10, 10, "x", 1);
      };
    }
  }

  ScreenWindow& Window(int screen) { return program_.Window(V(screen)); }
  void Press(int screen, int button) { shell_.PressButton(Window(screen), button); }
  int View() const { return Number(state_.viewState); }
  bool MainHelpEnabled() { return Window(0).MenuItemEnabled(12) && Window(0).MenuItemEnabled(113); }
  std::vector<int> OpenScreens() {
    std::vector<int> screens;
    for (int s = 0; s < kScreenCount; ++s) {
      if (shell_.Find(V(s)) != nullptr) screens.push_back(s);
    }
    return screens;
  }

  testing::ProgramHarness program_;
  AppState& state_ = program_.State();
  HandlerTable& table_ = program_.Program().handlers;
  ScreenCatalog& catalog_ = program_.Program().catalog;
  testing::RecordingPlatform& platform_ = program_.Platform();
  Shell& shell_ = program_.Shell();
  std::vector<PaintRecord> paints_;
};

TEST_F(Routing, StartsOnTheMainWindowWithItsPictureAndWorkingData) {
  EXPECT_EQ(platform_.created, std::vector<int>{0});
  EXPECT_EQ(View(), 0);
  EXPECT_EQ(shell_.Focused(), shell_.MainWindow());
  EXPECT_EQ(state_.testedNumber, 1);
  EXPECT_EQ(state_.store.DrawCount(), 872);
  EXPECT_TRUE(data::IsValidDraw(data::DrawRecord{state_.randomSet}));
  const gdi::Surface picture = resources::MainPicture();
  const gdi::Surface& surface = Window(0).Surface();
  EXPECT_EQ(surface.At(177, 35), picture.At(0, 0));
  EXPECT_EQ(surface.At(177 + 285, 35 + 175), picture.At(285, 175));
  EXPECT_EQ(surface.At(176, 35), palette::LightGray);
  EXPECT_TRUE(platform_.shown.contains(0));
}

TEST_F(Routing, MainButtonsOpenTheirScreenAndExitReturns) {
  for (int n = 0; n <= 9; ++n) {
    SCOPED_TRACE(n);
    Press(0, 1000 + n);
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

TEST_F(Routing, MainButtonWhileAScreenIsUpDoesNothing) {
  Press(0, 1001);
  Press(0, 1005);  // the user moved the screen aside and clicked the main window
  Press(0, 1010);
  EXPECT_EQ(View(), 2);
  EXPECT_EQ(OpenScreens(), (std::vector<int>{0, 2}));
  EXPECT_FALSE(platform_.quit);
}

TEST_F(Routing, CalendarScreensOpenTheirSecondLevelAndGrayTheirItems) {
  struct Case {
    int calendar;
    int secondLevel;
    std::vector<int> grayed;
  };
  const Case cases[] = {
      {5, 11, {1131, 301, 302, 303, 304, 401, 402, 403, 404}}, {7, 13, {1151}}, {8, 12, {1161, 301, 304, 401, 404}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calendar);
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
    for (int item : c.grayed) EXPECT_TRUE(Window(c.calendar).MenuItemEnabled(item)) << item;
    EXPECT_EQ(shell_.Focused(), &Window(c.calendar));
    Press(c.calendar, 1013);
    EXPECT_EQ(View(), 0);
  }
}

TEST_F(Routing, ExitProgramClosesEveryWindow) {
  Press(0, 1010);
  EXPECT_TRUE(platform_.quit);
  EXPECT_FALSE(shell_.Running());
  EXPECT_EQ(platform_.destroyed, std::vector<int>{0});
}

TEST_F(Routing, ClosingTheMainWindowTakesOpenScreensWithIt) {
  Press(0, 1004);
  Press(5, 1020);
  shell_.RequestClose(Window(0));
  EXPECT_EQ(platform_.destroyed, (std::vector<int>{11, 5, 0}));
  EXPECT_TRUE(platform_.quit);
}

TEST_F(Routing, GrayedMenuItemDoesNothing) {
  Press(0, 1001);
  shell_.ChooseMenuItem(Window(0), 113);
  EXPECT_TRUE(platform_.dialogs.empty());
  shell_.ChooseMenuItem(Window(2), 110);
  EXPECT_EQ(platform_.dialogs, std::vector<std::string>{"DIALOG_2"});
  EXPECT_EQ(platform_.dialogParent, 2);
}

TEST_F(Routing, HelpCommandsOpenTheirOwnDialogs) {
  shell_.ChooseMenuItem(Window(0), 113);
  shell_.DialogEnded();
  Press(0, 1004);
  Press(5, 1020);
  shell_.ChooseMenuItem(Window(11), 1132);
  ASSERT_EQ(platform_.dialogs, (std::vector<std::string>{"DIALOG_5", "DIALOG_5B"}));
  EXPECT_EQ(resources::FindDialog("DIALOG_5")->caption, resources::FindDialog("DIALOG_5B")->caption);
}

// A button of no screen that asks for an internal redraw command no screen uses, as a calendar
// step asks for its calendar's redraw.
constexpr int kTestButton = 1099;
constexpr int kTestRedrawCommand = 11199;

TEST_F(Routing, InternalCommandsRunTheRedrawOfTheFocusedScreenAtOnce) {
  table_.Add(MessageKind::Button, kTestButton,
             [](Shell& shell, ScreenWindow&, const Message&) { shell.SendToMainWindow(kTestRedrawCommand); });
  table_.Add(MessageKind::Command, kTestRedrawCommand, RedrawInPlace);
  struct Redrawn {
    int screen;
    gdi::Colour textBackground;  // as the shell set it up
  };
  std::vector<Redrawn> redraws;
  for (int screen : {0, 8}) {
    catalog_[V(screen)].redraw = [&](PaintContext& context) {
      redraws.push_back({Number(context.window.Screen()), context.dc.SetBkColor(palette::Red)});
      FillBox(context.dc, 5, 410, 20, 430, 1, palette::Blue);  // below the chart area
    };
  }
  Press(0, 1007);
  paints_.clear();
  Press(8, kTestButton);
  shell_.GiveFocus(Window(0));  // the user clicked the main window; the press gives it back
  Press(8, kTestButton);
  ASSERT_EQ(redraws.size(), 2u);
  for (const Redrawn& redraw : redraws) {
    EXPECT_EQ(redraw.screen, 8);
    EXPECT_EQ(redraw.textBackground, palette::LightGray);
  }
  EXPECT_EQ(Window(8).Surface().At(5, 410), palette::Blue);  // not clipped
  EXPECT_TRUE(paints_.empty()) << "a redraw is no paint";
}

TEST_F(Routing, APaintCannotWidenItsClip) {
  int inside = 0;
  catalog_[V(4)].paint = [&](PaintContext& context) {
    context.dc.NarrowClip(Window(4).Surface().Bounds());
    FillBox(context.dc, 1, 1, 637, 439, 3, palette::Blue);
    inside = context.window.Surface().At(0, 0) == palette::Blue;
  };
  Press(0, 1003);
  ASSERT_EQ(inside, 1);  // the first paint covers the whole window
  {
    gdi::DeviceContext dc = Window(4).OpenDC();
    FillBox(dc, 0, 0, 638, 440, 1, palette::LightGray);
  }
  shell_.InvalidateChartArea(Window(4));
  Press(4, 717);
  EXPECT_EQ(Window(4).Surface().At(1, 200), palette::LightGray);  // outside the chart area: untouched
  EXPECT_EQ(Window(4).Surface().At(636, 200), palette::Blue);
}

TEST_F(Routing, MenuCommandsReachTheFocusedScreen) {
  Press(0, 1007);

  // A selector chosen on the second-level screen acts there and repaints its chart area.
  Press(8, 1020);
  paints_.clear();
  shell_.ChooseMenuItem(Window(12), 617);
  EXPECT_EQ(state_.testedNumber, 17);
  ASSERT_EQ(paints_.size(), 1u);
  EXPECT_EQ(paints_[0].screen, 12);
  Press(12, 1015);
  EXPECT_EQ(state_.testedNumber, 16);
}

TEST_F(Routing, ExtraEntriesOfAScreenComeBeforeTheSharedTable) {
  int saved = 0;
  catalog_[V(13)].extra = HandlerTable{};  // in place of the screen's own entries
  catalog_[V(13)].extra.Add(MessageKind::Button, 1000,
                            [&](Shell&, ScreenWindow& receiver, const Message&) { saved = Number(receiver.Screen()); });
  Press(0, 1006);
  Press(7, 1020);
  Press(13, 1000);
  EXPECT_EQ(saved, 13);
  EXPECT_EQ(View(), 13);
  EXPECT_EQ(OpenScreens(), (std::vector<int>{0, 7, 13}));
}

TEST_F(Routing, InvalidationRepaintsTheChartAreaAndUncoveringRepaintsInFull) {
  catalog_[V(10)].paint = [&](PaintContext& context) {
    paints_.push_back({10, context.window.Surface().At(10, 10)});
    context.dc.SetBkColor(palette::Red);
    context.dc.TextOut(10, 10, "x", 1);
    context.dc.TextOut(10, 420, "x", 1);  // outside the chart area
  };
  Press(0, 1009);
  const gdi::Surface& surface = Window(10).Surface();
  ASSERT_EQ(surface.At(10, 420), palette::Red);
  shell_.InvalidateChartArea(Window(10));
  shell_.PressButton(Window(10), 717);  // any event ends with the pending paint
  ASSERT_EQ(paints_.size(), 2u);
  EXPECT_EQ(paints_[1].cornerBefore, palette::Red);  // not erased first

  Press(0, 1004);  // ignored: a screen is up
  Press(10, 1013);
  Press(0, 1004);
  Press(5, 1020);
  paints_.clear();
  Press(11, 1017);
  ASSERT_EQ(paints_.size(), 1u);
  EXPECT_EQ(paints_[0].screen, 5);
  EXPECT_EQ(paints_[0].cornerBefore, palette::LightGray);  // erased first
}

TEST_F(Routing, AScreenThatCannotBeMadeLeavesEverythingAsItWas) {
  platform_.failCreate = true;
  Press(0, 1002);
  EXPECT_EQ(View(), 0);
  EXPECT_TRUE(MainHelpEnabled());
  EXPECT_EQ(OpenScreens(), std::vector<int>{0});
  platform_.failCreate = false;
  Press(0, 1004);
  platform_.failCreate = true;
  Press(5, 1020);
  EXPECT_EQ(View(), 5);
  EXPECT_TRUE(Window(5).MenuItemEnabled(1131));
  EXPECT_TRUE(Window(5).MenuItemEnabled(301));
}

}  // namespace
}  // namespace tavimar::shell
