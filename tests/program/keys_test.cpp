// The keys every screen answers: F1 for its help, the arrow keys between its buttons by their
// layout, and what is left to the window library.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/program_harness.h"

namespace tavimar::shell {
namespace {

using testing::ProgramHarness;

ViewState V(int number) { return ViewStateOf(number).value(); }

// Opens screen `screen` from the main window, through its calendar for a second-level one.
void OpenScreen(ProgramHarness& program, int screen) {
  const int calendar = screen == 11 ? 5 : screen == 12 ? 8 : screen == 13 ? 7 : screen;
  if (calendar != 0) program.Press(ViewState::MainWindow, 999 + calendar);
  if (calendar != screen) program.Press(V(calendar), 1020);
}

TEST(Keys, F1OpensTheFirstItemOfTheHelpPopupAndOnTheMainWindowThePopup) {
  struct Case {
    int screen;
    const char* dialog;
  };
  const Case cases[] = {
      {1, "DIALOG_1"},   {2, "DIALOG_2"},   {3, "DIALOG_3"},   {4, "DIALOG_4"}, {5, "DIALOG_5A"},
      {6, "DIALOG_6"},   {7, "DIALOG_7A"},  {8, "DIALOG_8A"},  {9, "DIALOG_9"}, {10, "DIALOG_0"},
      {11, "DIALOG_5B"}, {12, "DIALOG_8B"}, {13, "DIALOG_7B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    ProgramHarness program;
    OpenScreen(program, c.screen);
    EXPECT_TRUE(program.Key(V(c.screen), Key::F1));
    EXPECT_EQ(program.Platform().dialogs, std::vector<std::string>{c.dialog});
    EXPECT_EQ(program.Platform().dialogParent, c.screen);
    EXPECT_TRUE(program.Platform().helpMenus.empty());
    // While the dialog is up, keys are its own.
    EXPECT_FALSE(program.Key(V(c.screen), Key::F1));
  }
  ProgramHarness program;
  EXPECT_TRUE(program.Key(ViewState::MainWindow, Key::F1));
  EXPECT_EQ(program.Platform().helpMenus, std::vector<int>{0});
  EXPECT_TRUE(program.Platform().dialogs.empty());
}

TEST(Keys, F1OnACalendarUnderItsSecondLevelScreenFindsItsHelpGrayed) {
  ProgramHarness program;
  OpenScreen(program, 11);
  program.Key(ViewState::FrequencyChartCalendar, Key::F1);
  EXPECT_TRUE(program.Platform().dialogs.empty());
}

TEST(Keys, ArrowsMoveToTheButtonThatLiesThatWay) {
  struct Case {
    int screen;
    int from;
    Key key;
    std::optional<int> to;  // none: the focus stays
  };
  const Case cases[] = {
      // The main window's two staircases and "Exit Program" between their top rows.
      {0, 1009, Key::Down, std::nullopt},  // "Random Generator" is the bottom of its column
      {0, 1009, Key::Up, 1006},
      {0, 1006, Key::Up, 1007},
      {0, 1000, Key::Down, 1001},
      {0, 1004, Key::Down, std::nullopt},
      {0, 1004, Key::Right, 1009},
      {0, 1000, Key::Right, 1010},
      {0, 1010, Key::Right, 1008},  // the button its edge touches, of the two rows beside it
      {0, 1010, Key::Left, 1001},
      {0, 1005, Key::Left, 1010},
      {0, 1002, Key::Right, 1007},
      {0, 1000, Key::Up, std::nullopt},
      {0, 1000, Key::Left, std::nullopt},
      // A row of buttons along the bottom.
      {1, 717, Key::Right, 718},
      {1, 721, Key::Right, 1013},
      {1, 1013, Key::Right, std::nullopt},
      {1, 718, Key::Down, std::nullopt},
      // The calendars' columns, up and down.
      {5, 1021, Key::Down, 1023},
      {5, 1023, Key::Down, 1025},
      {5, 1022, Key::Down, 1024},
      {5, 1026, Key::Up, 1024},
      {5, 1020, Key::Down, 1013},
      {7, 1023, Key::Down, 1026},
      {7, 1024, Key::Down, 1026},
      {7, 1026, Key::Up, 1023},
      // The two big buttons of Enter New Data.
      {13, 1000, Key::Down, 1017},
      {13, 1017, Key::Up, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << c.screen << " from " << c.from << " key "
                                      << static_cast<int>(c.key));
    ProgramHarness program;
    OpenScreen(program, c.screen);
    const int view = Number(program.State().viewState);
    // An arrow is the program's whether or not a button lies that way.
    EXPECT_TRUE(program.Key(V(c.screen), c.key, c.from));
    EXPECT_EQ(program.Platform().focusedButtons, c.to ? std::vector<int>{*c.to} : std::vector<int>{});
    EXPECT_EQ(Number(program.State().viewState), view);  // moving the focus presses nothing
  }
}

TEST(Keys, SpaceEnterAndTheRestAreTheWindowLibrarysOnMostScreens) {
  ProgramHarness program;
  OpenScreen(program, 1);
  for (const Key key : {Key::Space, Key::Enter, Key::Backspace, Key::Home, Key::Digit7, Key::Pause}) {
    EXPECT_FALSE(program.Key(ViewState::FrequencyAnalyzer, key, 717)) << static_cast<int>(key);
  }
  EXPECT_TRUE(program.Platform().focusedButtons.empty());
  EXPECT_EQ(program.State().testPeriod, 1);
}

}  // namespace
}  // namespace tavimar::shell
