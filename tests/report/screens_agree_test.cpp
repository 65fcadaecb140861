// The report's ratings and regression factors are those the screens show for the same history.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/built_in_history.h"
#include "report/hand_made_history.h"
#include "report/number_habits.h"
#include "shell/palette.h"
#include "support/program_harness.h"

namespace tavimar::report {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

// The text drawn at (x, y) on the screen, without the blanks in front; empty if there is none.
std::string ShownAt(testing::ProgramHarness& program, ViewState view, int x, int y) {
  for (const shell::TextLog::Entry& entry : program.Window(view).Texts().Visible()) {
    if (entry.start.x == x && entry.start.y == y) return entry.text.substr(entry.text.find_first_not_of(' '));
  }
  return {};
}

// How high the bar of number n stands on the 'OVERDUE' Chart: Maroon from y 355 up to its top.
int BarHeight(const gdi::Surface& surface, int n) {
  const int x = 16 * n + 49;
  int top = 355;
  while (top > 0 && surface.At(x, top - 1) == palette::Maroon) --top;
  return top == 354 ? 0 : 355 - top;  // a bar of height 0 leaves the pen's square at 354..356
}

void ExpectTheScreensFigures(const data::DrawStore& store) {
  const AllNumberHabits numbers = NumberHabitsOf(store);
  testing::ProgramHarness program{data::DrawStore(store)};
  program.Press(ViewState::MainWindow, 1003);
  const gdi::Surface& chart = program.Surface(ViewState::OverdueChart);
  for (int n = 1; n <= 35; ++n) {
    // The chart's scale has 33 pixels a unit.
    EXPECT_EQ(BarHeight(chart, n), std::lround(numbers[n].overdue * 33)) << n;
  }
  program.Press(ViewState::OverdueChart, 1013);

  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    program.State().testedNumber = n;
    program.Press(ViewState::MainWindow, 1001);
    for (int p = 1; p <= 5; ++p) {
      const std::string shown = ShownAt(program, ViewState::RegressionAnalyzer, 210, 16 * p + 3);
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(numbers[n].regressionFactors[p - 1], shown) << p;
    }
    program.Press(ViewState::RegressionAnalyzer, 1013);
  }
}

TEST(ScreensAgree, OnTheBuiltInHistory) { ExpectTheScreensFigures(data::DrawStore(data::BuiltInHistory())); }

TEST(ScreensAgree, OnTheHandMadeHistory) { ExpectTheScreensFigures(testing::HandMadeStore()); }

}  // namespace
}  // namespace tavimar::report
