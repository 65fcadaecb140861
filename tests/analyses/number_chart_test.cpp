// The frame and the bar chart shared by the per-number charts, drawn on a bare surface.
#include "analyses/number_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/screen_font.h"
#include "shell/screen_geometry.h"
#include "shell/script/script_formats.h"
#include "shell/text_log.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;

class NumberChart : public ::testing::Test {
 protected:
  std::vector<std::string> Texts() const { return shell::TextLines(log_); }
  bool HasText(const std::string& line) const {
    const auto lines = Texts();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  gdi::Surface surface_ = shell::MakeScreenSurface();
  shell::TextLog log_{surface_, resources::ScreenFont()};
  gdi::DeviceContext dc_{surface_, resources::ScreenFont(), &log_};
};

// Numbers 1, 2, ... hold 0, 1, 2, 3, 4, 5 in turn: the scale of 66 pixels per count.
Tally ZeroToFive() {
  Tally tally{};
  for (int n = 1; n <= 35; ++n) tally[static_cast<std::size_t>(n)] = (n - 1) % 6;
  return tally;
}

TEST_F(NumberChart, FrameHasTheBorderTheAxesAndTheLabelsWithTensAboveUnits) {
  NumberChartFrame(dc_, [](int n) { return n == 9 ? palette::Maroon : palette::Yellow; });
  EXPECT_EQ(surface_.At(0, 0), palette::Red);
  EXPECT_EQ(surface_.At(637, 439), palette::Red);
  EXPECT_EQ(surface_.At(300, 200), palette::LightGray);
  EXPECT_EQ(surface_.At(37, 357), palette::DarkGreen);
  EXPECT_EQ(surface_.At(629, 358), palette::DarkGreen);
  EXPECT_EQ(surface_.At(631, 357), palette::LightGray);
  EXPECT_EQ(surface_.At(39, 4), palette::DarkGreen);
  EXPECT_EQ(surface_.At(41, 356), palette::DarkGreen);

  // The upper row shows blanks for 1..9, the lower row every units digit.
  const std::vector<std::string> texts = Texts();
  EXPECT_EQ(texts.size(), 26u + 35u);
  EXPECT_TRUE(HasText("61 376 Yellow \"1\""));
  EXPECT_TRUE(HasText("189 376 Maroon \"9\""));
  EXPECT_TRUE(HasText("205 360 Yellow \"1\""));
  EXPECT_TRUE(HasText("205 376 Yellow \"0\""));
  EXPECT_TRUE(HasText("605 360 Yellow \"3\""));
  EXPECT_TRUE(HasText("605 376 Yellow \"5\""));
  for (const std::string& line : texts) EXPECT_EQ(line.find(" 360 Maroon"), std::string::npos) << line;
}

TEST_F(NumberChart, BarsScaleAndGuidesOfTheFrequencyAnalyzerStyle) {
  NumberChartFrame(dc_, [](int) { return palette::Yellow; });
  CountBarChart(dc_, ZeroToFive(), kFrequencyAnalyzerStyle);

  // Labels 1..5 every 66 pixels and the base label 0, right-aligned in three characters.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(HasText("8 " + std::to_string(347 - 66 * k) + " Navy \"  " + std::to_string(k) + "\"")) << k;
    EXPECT_EQ(surface_.At(35, 355 - 66 * k), palette::Purple) << k;
    EXPECT_EQ(surface_.At(34, 355 - 66 * k), palette::LightGray) << k;
  }
  EXPECT_TRUE(HasText("8 350 Navy \"  0\""));

  // Number 6 counts 5: its bar rises 330 pixels, to y 25, its dotted guide runs from x 41.
  const int x6 = BarX(6);
  for (int y : {25, 100, 354, 356}) EXPECT_EQ(surface_.At(x6, y), palette::Purple) << y;
  EXPECT_EQ(surface_.At(x6, 24), palette::LightGray);
  EXPECT_EQ(surface_.At(x6 - 1, 200), palette::Purple);
  EXPECT_EQ(surface_.At(x6 + 2, 200), palette::LightGray);
  EXPECT_EQ(surface_.At(41, 25), palette::Magenta);
  EXPECT_EQ(surface_.At(42, 25), palette::LightGray);
  EXPECT_EQ(surface_.At(43, 25), palette::Magenta);

  // Number 1 counts the lowest, 0: a bar from 355 to 356 and no guide on the axis.
  const int x1 = BarX(1);
  EXPECT_EQ(surface_.At(x1, 355), palette::Purple);
  EXPECT_EQ(surface_.At(x1, 353), palette::LightGray);
  EXPECT_EQ(surface_.At(50, 356), palette::DarkGreen);
}

TEST_F(NumberChart, LowerNumbersCoverTheGuidesOfHigherOnes) {
  Tally tally{};
  tally[20] = 1;  // its guide at 165 pixels up, Trunc(331 / 2) per count
  tally[3] = 2;   // drawn later, its bar crosses that guide
  CountBarChart(dc_, tally, kFrequencyAnalyzerStyle);
  const int guideY = 355 - 165;
  EXPECT_EQ(surface_.At(41, guideY), palette::Magenta);
  EXPECT_EQ(surface_.At(BarX(3) + 2, guideY), palette::Magenta);
  for (int x = BarX(3) - 1; x <= BarX(3) + 1; ++x) EXPECT_EQ(surface_.At(x, guideY), palette::Purple) << x;
}

TEST_F(NumberChart, ConjunctionStyleLeavesTheExcludedColumnEmpty) {
  Tally tally = ZeroToFive();
  tally[9] = 0;
  CountBarChart(dc_, tally, kConjunctionStyle.Excluding(9));
  // 9 has no bar and no guide (only the guides of higher numbers cross its column); the others
  // are Navy.
  for (int y = 293; y <= 356; ++y) {
    for (int x = BarX(9) - 1; x <= BarX(9) + 1; ++x) ASSERT_EQ(surface_.At(x, y), palette::LightGray) << x << "," << y;
  }
  EXPECT_EQ(surface_.At(BarX(8), 300), palette::Navy);
  EXPECT_EQ(surface_.At(BarX(5), 300), palette::Navy);
  // 317 / 5 gives 63 pixels per count; labels in Purple with ticks from x 36 to 39, the base at 348.
  EXPECT_TRUE(HasText("8 " + std::to_string(347 - 63) + " Purple \"  1\""));
  EXPECT_TRUE(HasText("8 348 Purple \"  0\""));
  EXPECT_EQ(surface_.At(36, 355 - 63), palette::Purple);
  EXPECT_EQ(surface_.At(35, 355 - 63), palette::LightGray);
  EXPECT_EQ(surface_.At(44, 355 - 4 * 63), palette::Magenta);
  EXPECT_EQ(surface_.At(43, 355 - 4 * 63), palette::LightGray);
}

TEST_F(NumberChart, FrequencyChartStyleWritesFourCharacterLabelsAtTheLeftEdge) {
  Tally tally{};
  for (int n = 1; n <= 35; ++n) tally[static_cast<std::size_t>(n)] = n % 3 == 0 ? 150 : 103;
  CountBarChart(dc_, tally, kFrequencyChartStyle);
  EXPECT_TRUE(HasText("3 355 Purple \" 103\""));
  EXPECT_TRUE(HasText("3 " + std::to_string(347 - 14) + " Purple \" 105\""));
  EXPECT_EQ(surface_.At(37, 355 - 7), palette::Purple);  // the short tick of 104
  EXPECT_EQ(surface_.At(36, 355 - 7), palette::LightGray);
  EXPECT_EQ(surface_.At(BarX(3), 355 - 330), palette::Purple);
}

}  // namespace
}  // namespace tavimar::analyses
