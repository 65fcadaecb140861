// The selectors: the number under test and the span, chosen by menu items and buttons on any
// screen, each followed by the redraw that screen uses.
#include <gtest/gtest.h>

#include "support/program_harness.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;

// Sends menu choices and button presses to a screen opened from the main window, then checks the
// selected number and span and which callback drew the result. The Skipping Habit table goes
// through its redraw callback, while the chart screens tested here are painted again. Callbacks in
// the catalog are swapped or wrapped before the screen is opened, so that the calls can be
// counted.
struct Selection {
  int testedNumber;
  int testPeriod;
};

TEST(Selectors, MenuItemsAndButtonsSetTheNumberAndTheSpan) {
  enum class Input { Menu, Button };
  struct Case {
    Selection before;
    int mainButton;  // opens a screen that has the input
    Input input;
    int id;
    Selection after;
  };
  // Item 600 + n selects number n and item 100 + p selects span p, while button 716 + p selects
  // span p. Buttons 1015 and 1016 step down and up and wrap round: 1 goes to 35 and 35 to 1. Each
  // input leaves the other half of the selection alone.
  const Case cases[] = {
      {{9, 1}, 1008, Input::Menu, 601, {1, 1}},      {{9, 1}, 1008, Input::Menu, 635, {35, 1}},
      {{9, 1}, 1008, Input::Menu, 617, {17, 1}},     {{9, 3}, 1008, Input::Menu, 101, {9, 1}},
      {{9, 1}, 1008, Input::Menu, 106, {9, 6}},      {{9, 6}, 1002, Input::Button, 717, {9, 1}},
      {{9, 1}, 1000, Input::Button, 721, {9, 5}},    {{1, 1}, 1001, Input::Button, 1015, {35, 1}},
      {{35, 1}, 1001, Input::Button, 1016, {1, 1}},  {{17, 1}, 1008, Input::Button, 1015, {16, 1}},
      {{17, 1}, 1008, Input::Button, 1016, {18, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    testing::ProgramHarness program;
    program.Press(ViewState::MainWindow, c.mainButton);
    const ViewState on = program.State().viewState;
    // Set after the screen has opened, because opening can change the span: the Regression
    // Analyzer puts it back to 1.
    program.State().testedNumber = c.before.testedNumber;
    program.State().testPeriod = c.before.testPeriod;
    if (c.input == Input::Button) {
      program.Press(on, c.id);
    } else {
      program.Choose(on, c.id);
    }
    EXPECT_EQ(program.State().testedNumber, c.after.testedNumber);
    EXPECT_EQ(program.State().testPeriod, c.after.testPeriod);
  }
}

TEST(Selectors, OnTheSkippingHabitTableTheyRedrawTheTableInPlace) {
  testing::ProgramHarness program;
  int redraws = 0;
  int paints = 0;
  program.Program().catalog[ViewState::SkippingTable].redraw = [&](shell::PaintContext&) { ++redraws; };
  program.Program().catalog[ViewState::SkippingTable].paint = [&](shell::PaintContext&) { ++paints; };
  program.Press(ViewState::MainWindow, 1008);
  // Opening counts as the one paint; the three inputs that follow must add none.
  ASSERT_EQ(paints, 1);
  program.Choose(ViewState::SkippingTable, 612);
  program.Choose(ViewState::SkippingTable, 103);
  program.Press(ViewState::SkippingTable, 1016);
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(paints, 1);
  // The menu chose 12 and the button stepped on by one.
  EXPECT_EQ(program.State().testedNumber, 13);
}

TEST(Selectors, ChoosingWhatIsAlreadySelectedStillRedraws) {
  enum class Input { Menu, Button };
  struct Case {
    int mainButton;
    ViewState screen;
    Input input;
    int id;
    Selection selected;  // already in force, and chosen again
    bool inPlace;        // the table redrawn in place rather than the chart area repainted
  };
  const Case cases[] = {
      {1001, ViewState::RegressionAnalyzer, Input::Menu, 617, {17, 1}, false},
      {1000, ViewState::FrequencyAnalyzer, Input::Button, 717, {9, 1}, false},
      {1008, ViewState::SkippingTable, Input::Menu, 612, {12, 1}, true},
      {1008, ViewState::SkippingTable, Input::Menu, 103, {12, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    testing::ProgramHarness program;
    shell::ScreenVariant& screen = program.Program().catalog[c.screen];
    int paints = 0;
    int redraws = 0;
    // The capture copies the earlier callback before the assignment replaces it, so the real
    // painting still runs. A screen may have none, and calling an empty std::function would throw.
    screen.paint = [&paints, paint = screen.paint](shell::PaintContext& context) {
      ++paints;
      if (paint) paint(context);
    };
    screen.redraw = [&redraws, redraw = screen.redraw](shell::PaintContext& context) {
      ++redraws;
      if (redraw) redraw(context);
    };
    program.Press(ViewState::MainWindow, c.mainButton);
    program.State().testedNumber = c.selected.testedNumber;
    program.State().testPeriod = c.selected.testPeriod;
    // Opening the screen has already painted it, so the counts start again here and cover only the
    // repeated choice.
    paints = 0;
    redraws = 0;
    if (c.input == Input::Button) {
      program.Press(c.screen, c.id);
    } else {
      program.Choose(c.screen, c.id);
    }
    EXPECT_EQ(program.State().testedNumber, c.selected.testedNumber);
    EXPECT_EQ(program.State().testPeriod, c.selected.testPeriod);
    // Exactly one of the two callbacks runs, once, though the selection hasn't changed.
    EXPECT_EQ(paints, c.inPlace ? 0 : 1);
    EXPECT_EQ(redraws, c.inPlace ? 1 : 0);
  }
}

}  // namespace
}  // namespace tavimar::analyses
