// The 'OVERDUE' Chart screen: the 0 to 10 scale and a bar for each number's rating.
#include "analyses/overdue_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analyses/overdue_ratings.h"
#include "shell/palette.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
using testing::TextAt;
using testing::TextLine;
namespace palette = shell::palette;

constexpr ViewState kScreen = ViewState::OverdueChart;

int BarX(int n) { return 16 * n + 49; }

TEST(OverdueChart, OpensOnEveryDrawWithItsScale) {
  testing::ProgramHarness program;
  program.State().testPeriod = 5;
  program.Press(ViewState::MainWindow, 1003);
  EXPECT_EQ(program.State().viewState, kScreen);
  EXPECT_EQ(program.State().testPeriod, 1);
  const gdi::Surface& surface = program.Surface(kScreen);
  for (int j = 0; j <= 10; ++j) {
    SCOPED_TRACE(j);
    const std::string label = j < 10 ? " " + std::to_string(j) : "10";
    EXPECT_EQ(TextAt(program, kScreen, 18, 347 - 33 * j), TextLine(18, 347 - 33 * j, "Navy", label));
    const gdi::Colour tick = j == 0 ? palette::LightGray : palette::Blue;
    EXPECT_EQ(surface.At(36, 355 - 33 * j), tick);
    EXPECT_EQ(surface.At(38, 355 - 33 * j), tick);
  }
  EXPECT_EQ(surface.At(38, 25), palette::Blue);  // the tick of 10
  EXPECT_EQ(surface.At(35, 25), palette::LightGray);
  for (int n = 1; n <= 35; ++n) {
    const int x = 16 * n + 45;
    EXPECT_EQ(TextAt(program, kScreen, x, 376), TextLine(x, 376, "Yellow", std::to_string(n % 10))) << n;
  }
}

TEST(OverdueChart, BarsStandAtTheRatingsWithAGuideAboveEach) {
  testing::ProgramHarness program;
  program.Press(ViewState::MainWindow, 1003);
  const OverdueRatings ratings = ComputeOverdueRatings(program.State().store);
  const gdi::Surface& surface = program.Surface(kScreen);
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    const int height = ratings.heights[n];
    if (height == 0) {
      // Drawn from 355 to 356: the three-pixel pen leaves a square at the foot, and no guide.
      EXPECT_EQ(surface.At(BarX(n), 354), palette::Maroon);
      EXPECT_NE(surface.At(BarX(n), 353), palette::Maroon);
      EXPECT_EQ(surface.At(45, 355), palette::LightGray);
      continue;
    }
    const int top = 355 - height;
    EXPECT_EQ(surface.At(BarX(n), top), palette::Maroon);
    EXPECT_EQ(surface.At(BarX(n) + 1, top), palette::Maroon);
    EXPECT_NE(surface.At(BarX(n), top - 1), palette::Maroon);
    EXPECT_EQ(surface.At(45, top - 1), palette::Magenta);  // the dotted guide starts in its colour
  }
  // The lowest rating stands at 0, the highest close to 10 on the scale.
  EXPECT_EQ(*std::min_element(ratings.heights.begin() + 1, ratings.heights.end()), 0);
  const int tallest = *std::max_element(ratings.heights.begin() + 1, ratings.heights.end());
  EXPECT_GT(tallest, 33 * 9);
  EXPECT_LE(tallest, 328);
}

}  // namespace
}  // namespace tavimar::analyses
