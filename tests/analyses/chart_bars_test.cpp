// The bars of the four charts of numbers as a reader of the screen is given them: one item a
// number, named by what its bar stands for, placed where its bar is painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "analyses/number_chart.h"
#include "shell/palette.h"
#include "shell/screen_reading.h"
#include "support/program_harness.h"

namespace tavimar::analyses {
namespace {

using shell::ScreenCell;
using shell::ViewState;
namespace palette = shell::palette;

// The figure in a bar's name: "number 5: 42 draws", "number 9: 1 draw", "number 3: rating 7.27".
struct BarName {
  int number;
  double figure;
};
std::optional<BarName> ParseBarName(const std::string& name) {
  static const std::regex form(R"(number ([0-9]+): (?:([0-9]+) draws?|rating ([0-9]+\.[0-9]{2})))");
  std::smatch match;
  if (!std::regex_match(name, match, form)) return std::nullopt;
  const bool count = match[2].matched;
  if (count && (match[2] == "1") != name.ends_with(" draw")) return std::nullopt;
  return BarName{std::stoi(match[1]), std::stod(count ? match[2].str() : match[3].str())};
}

// The bar of each cell is painted in `colour` over all of its extents' middle column, and no
// further up; its sides are the bar's, and beside them is something else.
void ExpectPaintedAt(const gdi::Surface& surface, const ScreenCell& bar, gdi::Colour colour) {
  const gdi::Rect& at = bar.extents;
  ASSERT_EQ(at.right - at.left, 3);
  const int x = at.left + 1;
  EXPECT_EQ(x, BarX(bar.id));
  for (int y = at.top; y < at.bottom; ++y) EXPECT_EQ(surface.At(x, y), colour) << "y " << y;
  EXPECT_NE(surface.At(x, at.top - 1), colour);
  EXPECT_NE(surface.At(x, at.bottom), colour);
  const int foot = at.bottom - 2;
  EXPECT_EQ(surface.At(at.left, foot), colour);
  EXPECT_EQ(surface.At(at.right - 1, foot), colour);
  EXPECT_NE(surface.At(at.left - 1, foot), colour);
  EXPECT_NE(surface.At(at.right, foot), colour);
}

TEST(ChartBars, EachBarIsAnItemNamedByWhatItCountsWherePainted) {
  struct Case {
    const char* what;
    ViewState screen;
    std::function<void(testing::ProgramHarness&)> open;
    gdi::Colour colour;
    int excluded;  // the number with no bar, 0 for none
    // What the counts of all bars add up to, or for the ratings none.
    std::function<std::optional<int>(testing::ProgramHarness&)> total;
  };
  const auto press = [](std::vector<std::pair<ViewState, int>> buttons) {
    return [buttons](testing::ProgramHarness& program) {
      for (const auto& [on, button] : buttons) program.Press(on, button);
    };
  };
  const Case cases[] = {
      {"the Frequency Analyzer, 208 draws", ViewState::FrequencyAnalyzer, press({{ViewState::MainWindow, 1000}}),
       palette::Purple, 0, [](testing::ProgramHarness&) { return 5 * 208; }},
      {"the Frequency Analyzer, 12 draws", ViewState::FrequencyAnalyzer,
       press({{ViewState::MainWindow, 1000}, {ViewState::FrequencyAnalyzer, 721}}), palette::Purple, 0,
       [](testing::ProgramHarness&) { return 5 * 12; }},
      // Four companions in every draw that holds the number under test, 1 when it opens.
      {"the Conjunction Analyzer", ViewState::ConjunctionAnalyzer, press({{ViewState::MainWindow, 1002}}),
       palette::Navy, 1,
       [](testing::ProgramHarness& program) -> std::optional<int> {
         const std::vector<std::string> texts = program.Texts(ViewState::ConjunctionAnalyzer);
         const auto drawn = std::ranges::find_if(texts, [](const std::string& t) { return t.starts_with("558 5 "); });
         if (drawn == texts.end()) return std::nullopt;
         return 4 * std::stoi(drawn->substr(drawn->find('"') + 1));
       }},
      {"the Frequency Chart up to draw 99", ViewState::FrequencyChart,
       [](testing::ProgramHarness& program) {
         program.Press(ViewState::MainWindow, 1004);
         program.State().selection.selectedDraw = 98;
         program.Press(ViewState::FrequencyChartCalendar, 1022);
         program.Press(ViewState::FrequencyChartCalendar, 1020);
       },
       palette::Purple, 0, [](testing::ProgramHarness&) { return 5 * 100; }},
      {"the 'OVERDUE' Chart", ViewState::OverdueChart, press({{ViewState::MainWindow, 1003}}), palette::Maroon, 0,
       [](testing::ProgramHarness&) { return std::nullopt; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramHarness program;
    c.open(program);
    shell::ScreenWindow& window = program.Window(c.screen);
    const std::vector<ScreenCell> bars = program.Shell().CellsOf(window);
    ASSERT_EQ(bars.size(), c.excluded == 0 ? 35U : 34U);
    double total = 0;
    std::vector<std::pair<double, int>> figureAndHeight;
    int expectedNumber = 1;
    for (const ScreenCell& bar : bars) {
      SCOPED_TRACE(bar.name);
      if (expectedNumber == c.excluded) ++expectedNumber;
      EXPECT_EQ(bar.kind, ScreenCell::Kind::Bar);
      EXPECT_EQ(bar.id, expectedNumber++);
      const std::optional<BarName> name = ParseBarName(bar.name);
      ASSERT_TRUE(name.has_value());
      EXPECT_EQ(name->number, bar.id);
      total += name->figure;
      figureAndHeight.emplace_back(name->figure, bar.extents.bottom - bar.extents.top);
      ExpectPaintedAt(program.Surface(c.screen), bar, c.colour);
    }
    if (const std::optional<int> expected = c.total(program)) {
      EXPECT_EQ(total, *expected);
    } else {
      // Ratings: the lowest is 0, and a higher rating stands on a taller bar.
      std::ranges::sort(figureAndHeight);
      EXPECT_EQ(figureAndHeight.front().first, 0.0);
      EXPECT_TRUE(std::ranges::is_sorted(figureAndHeight, {}, &std::pair<double, int>::second));
      EXPECT_GT(figureAndHeight.back().second, figureAndHeight.front().second);
    }
    // No bar carries a text: the labels are all the chart's texts.
    EXPECT_EQ(shell::LabelsOf(window.Texts(), bars).size(), window.Texts().Visible().size());
  }
}

}  // namespace
}  // namespace tavimar::analyses
