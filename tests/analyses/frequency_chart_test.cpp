// The Frequency Chart, opened with "View Chart" from its calendar: the counts from the first
// draw up to the chosen one, drawn over a scale with a fractional step.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analyses/archive_tally.h"
#include "analyses/number_chart.h"
#include "data/built_in_history.h"
#include "shell/palette.h"
#include "support/draw_records.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

constexpr ViewState kCalendar = ViewState::FrequencyChartCalendar;
constexpr ViewState kChart = ViewState::FrequencyChart;

// The Purple texts: the labels of the count scale.
std::vector<std::string> ScaleLabels(testing::ProgramHarness& program) {
  std::vector<std::string> labels;
  // Keeps the order in which the texts are listed. The tests below rely on it running from the
  // highest count down to the base label, which comes last.
  for (const std::string& line : program.Texts(kChart)) {
    if (line.find(" Purple ") != std::string::npos) labels.push_back(line);
  }
  return labels;
}

TEST(FrequencyChart, TheFirstDrawAloneGivesFiveBarsOfOneCount) {
  testing::ProgramHarness program;
  program.Press(ViewState::MainWindow, 1004);
  // Button 1025 moves the calendar to the first draw and 1020 opens the chart. Without 1025 the
  // chart runs to the newest draw, as the next test shows.
  program.Press(kCalendar, 1025);
  program.Press(kCalendar, 1020);
  ASSERT_EQ(program.State().viewState, kChart);

  // Counts 0 and 1 give one step of 331 pixels, so the only label above the base stands at 347 -
  // 331 = 16.
  EXPECT_EQ(ScaleLabels(program), (std::vector<std::string>{testing::TextLine(3, 16, "Purple", "   1"),
                                                            testing::TextLine(3, 355, "Purple", "   0")}));
  EXPECT_EQ(testing::TextAt(program, kChart, 51, 407),
            testing::TextLine(51, 407, "Blue", "Friday October  4, 1991       (1 Draw)"));
  const gdi::Surface& surface = program.Surface(kChart);
  EXPECT_EQ(surface.At(37, 24), palette::Purple);  // the one labelled tick, 331 pixels up
  const std::set<int> drawn = {7, 11, 17, 22, 34};
  for (int n = 1; n <= 35; ++n) {
    const bool inDraw = drawn.contains(n);
    // The bars end at y 24, where their guides also run across the columns of other numbers.
    // Testing y 25 and y 22 keeps clear of those guides, so an undrawn number must show plain
    // background at both.
    EXPECT_EQ(surface.At(BarX(n), 25), inDraw ? palette::Purple : palette::LightGray) << n;
    EXPECT_EQ(surface.At(BarX(n), 22), palette::LightGray) << n;
    // Undrawn numbers still get a foot at the axis, so y 354 is painted in every column.
    EXPECT_EQ(surface.At(BarX(n), 354), palette::Purple) << n;
  }
  EXPECT_EQ(surface.At(BarX(11) + 8, 24), palette::Magenta);  // the guide to the bar of 17
  // The numbers at MinCount have no guide, which would cross the axis.
  EXPECT_EQ(surface.At(41, 356), palette::DarkGreen);
}

TEST(FrequencyChart, TheWholeHistoryScalesFrom103To150) {
  testing::ProgramHarness program;
  program.Press(ViewState::MainWindow, 1004);
  program.Press(kCalendar, 1020);

  // 331 / 47 pixels per count: a label on every multiple of 3, at the truncated running sums.
  const std::vector<std::string> labels = ScaleLabels(program);
  // The multiples of 3 from 105 to 150 make 16 labels, and the base label 103 is the seventeenth,
  // although 103 is not a multiple of 3.
  ASSERT_EQ(labels.size(), 17u);
  EXPECT_EQ(labels.back(), testing::TextLine(3, 355, "Purple", " 103"));
  EXPECT_EQ(testing::TextAt(program, kChart, 3, 333), testing::TextLine(3, 333, "Purple", " 105"));  // 2 steps: 14
  // Truncation matters here: 161.98 becomes 161 and puts the label at 347 - 161 = 186, where
  // rounding would give 185.
  EXPECT_EQ(testing::TextAt(program, kChart, 3, 186), testing::TextLine(3, 186, "Purple", " 126"));  // 23: 161.98
  // Stops before the last entry, since the base label does not follow the spacing of 3.
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
    // Parsing starts after the opening quote; stoi skips the padding and stops at the closing
    // quote.
    const int value = std::stoi(labels[i].substr(labels[i].find('"') + 1));
    EXPECT_EQ(value, 150 - 3 * static_cast<int>(i)) << labels[i];
  }
  EXPECT_EQ(testing::TextAt(program, kChart, 51, 407),
            testing::TextLine(51, 407, "Blue", "Friday August  1, 1997        (872 Draws)"));

  const gdi::Surface& surface = program.Surface(kChart);
  EXPECT_EQ(surface.At(37, 355 - 7), palette::Purple);  // the short tick of 104
  // Only labelled ticks reach as far left as x 35, which tells them from the short ones.
  EXPECT_EQ(surface.At(35, 355 - 7), palette::LightGray);
  EXPECT_EQ(surface.At(35, 355 - 14), palette::Purple);  // the labelled tick of 105
  // Draws are indexed from 0, so 871 selects the last of the 872 draws.
  const Tally tally = ArchiveTally(program.State().store, 871);
  for (int n = 1; n <= 35; ++n) {
    const int count = tally[static_cast<std::size_t>(n)];
    // For a count of 104 this gives 355 - 7 = 348, so y 349 must be painted and y 345 clear.
    // Neighbouring counts are at least 7 pixels apart, so no guide of another number can fall on
    // the row 3 pixels above a top.
    const int top = 355 - static_cast<int>((count - 103) * (331.0 / 47.0));
    EXPECT_EQ(surface.At(BarX(n), top + 1), palette::Purple) << n;
    EXPECT_EQ(surface.At(BarX(n), top - 3), palette::LightGray) << n;
  }
}

TEST(FrequencyChart, FixedTexts) {
  testing::ProgramHarness program;
  program.Press(ViewState::MainWindow, 1004);
  program.Press(kCalendar, 1020);
  EXPECT_EQ(testing::TextAt(program, kChart, 50, 5), testing::TextLine(50, 5, "Navy", "Number of Times Numbers Drawn"));
  EXPECT_EQ(testing::TextAt(program, kChart, 5, 391), testing::TextLine(5, 391, "Navy", "From:"));
  EXPECT_EQ(testing::TextAt(program, kChart, 22, 407), testing::TextLine(22, 407, "Navy", "To:"));
  // This date has a single space before the day, while the "To:" line pads the day to two
  // characters, so the same draw reads differently in the two places.
  EXPECT_EQ(testing::TextAt(program, kChart, 51, 391), testing::TextLine(51, 391, "Blue", "Friday October 4, 1991"));
  EXPECT_EQ(testing::TextAt(program, kChart, 61, 376), testing::TextLine(61, 376, "Yellow", "1"));
}

TEST(FrequencyChart, CountsEveryDrawUpToTheSelectedOneInclusive) {
  const data::DrawStore store(data::BuiltInHistory());
  struct Case {
    int selectedDraw;
    std::set<int> numbers;  // of the selected draw, which the draw before it leaves out
  };
  const Case cases[] = {
      {871, {6, 16, 18, 22, 29}},
      {112, {21, 14, 7, 20, 24}},  // stored unsorted, 7 counted once
      {1, {1, 6, 11, 29, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectedDraw);
    // Subtracting the tally that ends one draw earlier isolates the selected draw: each of its
    // numbers must differ by 1 and the others by 0. This also shows that the selected draw itself
    // is included.
    const Tally with = ArchiveTally(store, c.selectedDraw);
    const Tally without = ArchiveTally(store, c.selectedDraw - 1);
    // Counts are indexed by the number itself, so entry 0 belongs to no number and stays 0.
    EXPECT_EQ(with[0], 0);
    for (int n = 1; n <= 35; ++n) {
      EXPECT_EQ(with[static_cast<std::size_t>(n)] - without[static_cast<std::size_t>(n)], c.numbers.contains(n) ? 1 : 0)
          << n;
    }
  }
  const Tally all = ArchiveTally(store, 871);
  int total = 0;
  for (int n = 1; n <= 35; ++n) total += all[static_cast<std::size_t>(n)];
  // Five counts for each of the 872 draws: a draw skipped or counted twice would change the sum.
  EXPECT_EQ(total, 872 * 5);
}

TEST(FrequencyChart, CountsTheDrawsAddedAfterTheBuiltInHistory) {
  data::DrawStore store(data::BuiltInHistory());
  // The draw must be in the store before the store is moved into the program. Slot 209 directly
  // follows the 208 filled ones.
  ASSERT_EQ(store.Commit(209, testing::Numbers(3, 9, 12, 27, 33)), data::CommitResult::Committed);
  testing::ProgramHarness program(std::move(store));
  program.Press(ViewState::MainWindow, 1004);
  program.Press(kCalendar, 1020);
  EXPECT_EQ(testing::TextAt(program, kChart, 51, 407),
            testing::TextLine(51, 407, "Blue", "Monday August  4, 1997        (873 Draws)"));
  // Returns to the calendar, steps back one draw with 1021 and opens the chart again. The added
  // draw must then drop out of the count, taking it from 873 to 872.
  program.Press(kChart, 1017);
  program.Press(kCalendar, 1021);
  program.Press(kCalendar, 1020);
  EXPECT_EQ(testing::TextAt(program, kChart, 51, 407),
            testing::TextLine(51, 407, "Blue", "Friday August  1, 1997        (872 Draws)"));
}

}  // namespace
}  // namespace tavimar::analyses
