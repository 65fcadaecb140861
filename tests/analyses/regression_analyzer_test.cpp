// The Regression Analyzer screen: the marks of the tested number, the five rows of figures and the
// regression lines, opened from the main window.
#include "analyses/regression_analyzer.h"

#include <gtest/gtest.h>

#include <string>

#include "analyses/regression.h"
#include "shell/palette.h"
#include "support/draw_records.h"
#include "support/program_harness.h"
#include "support/store_with_recent.h"
#include "support/text_at.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
using testing::Numbers;
using testing::TextAt;
using testing::TextLine;
namespace palette = shell::palette;

constexpr ViewState kScreen = ViewState::RegressionAnalyzer;

struct Row {
  const char* colour;
  gdi::Colour pixel;
};
const Row kRows[] = {{"Blue", palette::Blue},
                     {"DarkGreen", palette::DarkGreen},
                     {"DarkGray", palette::DarkGray},
                     {"Red", palette::Red},
                     {"Magenta", palette::Magenta}};

// How many pixels of the column of RecentDraws entry i, from the top to the bottom of a mark, are
// Purple: a marked draw's mark shows there but where a line crosses it.
int PurpleInColumn(const gdi::Surface& surface, int i) {
  int purple = 0;
  for (int y = 104; y <= 364; ++y) purple += surface.At(3 * i + 6, y) == palette::Purple ? 1 : 0;
  return purple;
}

void ExpectMarks(const gdi::Surface& surface, const Regression& regression) {
  for (int i = 1; i <= 208; ++i) {
    if (regression.drawnMarks[i] == 1) {
      EXPECT_GT(PurpleInColumn(surface, i), 200) << i;
    } else {
      EXPECT_EQ(PurpleInColumn(surface, i), 0) << i;
    }
  }
}

testing::ProgramHarness& Open(testing::ProgramHarness& program, int testedNumber) {
  program.State().testedNumber = testedNumber;
  program.Press(ViewState::MainWindow, 1001);
  return program;
}

TEST(RegressionAnalyzer, OpensOnAllSpansWithItsFixedTexts) {
  testing::ProgramHarness program;
  program.State().testPeriod = 3;
  Open(program, 7);
  EXPECT_EQ(program.State().viewState, kScreen);
  EXPECT_EQ(program.State().testPeriod, 1);
  EXPECT_EQ(TextAt(program, kScreen, 230, 375), TextLine(230, 375, "Maroon", "Frequency and Regression Chart"));
  EXPECT_EQ(TextAt(program, kScreen, 10, 3), TextLine(10, 3, "Navy", "Tested Draws"));
  EXPECT_EQ(TextAt(program, kScreen, 7, 375), TextLine(7, 375, "Navy", "<-208 Draws Back"));
  EXPECT_EQ(TextAt(program, kScreen, 569, 375), TextLine(569, 375, "Navy", "Present->"));
  EXPECT_EQ(TextAt(program, kScreen, 484, 3), TextLine(484, 3, "Navy", "Tested Number:"));
  EXPECT_EQ(TextAt(program, kScreen, 610, 3), TextLine(610, 3, "Yellow", " 7"));
  const gdi::Surface& surface = program.Surface(kScreen);
  for (int i : {1, 100, 208}) {
    EXPECT_EQ(surface.At(3 * i + 6, 368), palette::Navy) << i;  // the tick under each draw
    EXPECT_EQ(surface.At(3 * i + 6, 372), palette::LightGray) << i;
  }
}

TEST(RegressionAnalyzer, RowsAndLinesShowTheComputation) {
  testing::ProgramHarness program;
  Open(program, 23);
  EXPECT_EQ(TextAt(program, kScreen, 610, 3), TextLine(610, 3, "Yellow", "23"));
  const Regression regression = ComputeRegression(program.State().store, 23);
  const char* labels[] = {"Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 24 Draws", "Past 12 Draws"};
  const gdi::Surface& surface = program.Surface(kScreen);
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    const SpanRegression& span = regression.Span(p);
    const std::string colour = kRows[p - 1].colour;
    const int y = 16 * p + 3;
    EXPECT_EQ(TextAt(program, kScreen, 10, y), TextLine(10, y, colour, labels[p - 1]));
    EXPECT_EQ(TextAt(program, kScreen, 280, y), TextLine(280, y, colour, "Cor="));
    EXPECT_EQ(TextAt(program, kScreen, 315, y), TextLine(315, y, colour, span.corText));
    EXPECT_EQ(TextAt(program, kScreen, 370, y), TextLine(370, y, colour, span.corPercentText));
    EXPECT_EQ(TextAt(program, kScreen, 125, y), TextLine(125, y, colour, "Reg.Factor="));
    EXPECT_EQ(TextAt(program, kScreen, 210, y), TextLine(210, y, colour, span.regFactorText));
    EXPECT_EQ(TextAt(program, kScreen, 465, y), TextLine(465, y, colour, "Freq="));
    EXPECT_EQ(TextAt(program, kScreen, 510, y), TextLine(510, y, colour, span.freqText));
    // The steep line of the last span runs through this column from the second row down: those
    // texts are no longer shown in full.
    EXPECT_EQ(TextAt(program, kScreen, 570, y),
              p == 1 ? TextLine(570, y, colour, "{14.29%}") : "nothing at 570 " + std::to_string(y));
    // The line's two ends: the right one at its row's base, the left one moved by the rise.
    const int base = 365 - 34 * (p + 1);
    EXPECT_EQ(surface.At(3 * span.first + 6, base + span.lineRise), kRows[p - 1].pixel);
    EXPECT_EQ(surface.At(628, base), kRows[p - 1].pixel);
  }
  ExpectMarks(surface, regression);
}

TEST(RegressionAnalyzer, LinesLieOverTheMarksAndReachPastTheFrame) {
  // 35 in entries 12 and 197, as far before the middle of the last 208 draws as after it; 197 is
  // the oldest of the last 12.
  testing::ProgramHarness program(testing::StoreWithRecent(
      [](int entry) { return entry == 12 || entry == 197 ? Numbers(31, 32, 33, 34, 35) : Numbers(1, 2, 3, 4, 5); }));
  Open(program, 35);
  const Regression regression = ComputeRegression(program.State().store, 35);
  ASSERT_EQ(regression.Span(1).lineRise, 0);  // the two marks balance
  const gdi::Surface& surface = program.Surface(kScreen);
  EXPECT_EQ(surface.At(42, 290), palette::Purple);  // the mark of entry 12
  EXPECT_EQ(surface.At(42, 297), palette::Blue);    // the flat line of the 208 draws over it
  EXPECT_EQ(surface.At(43, 298), palette::Blue);
  // The twelve-draw line falls steeply: its left end lies up among the rows of text.
  const int leftEnd = 161 + regression.Span(5).lineRise;
  ASSERT_LT(leftEnd, 99);
  EXPECT_EQ(surface.At(597, leftEnd), palette::Magenta);
}

TEST(RegressionAnalyzer, ANumberNotDrawnInTheLastTwelveDraws) {
  testing::ProgramHarness program(testing::StoreWithRecent(
      [](int entry) { return entry == 100 ? Numbers(31, 32, 33, 34, 35) : Numbers(1, 2, 3, 4, 5); }));
  Open(program, 35);
  EXPECT_EQ(TextAt(program, kScreen, 510, 83), TextLine(510, 83, "Magenta", " 0.00%"));
  EXPECT_EQ(TextAt(program, kScreen, 210, 83), TextLine(210, 83, "Magenta", "   0.00"));
  EXPECT_EQ(TextAt(program, kScreen, 315, 83), TextLine(315, 83, "Magenta", "  --.---"));
  EXPECT_EQ(TextAt(program, kScreen, 370, 83), TextLine(370, 83, "Magenta", "{--.---%}"));
  // A flat line from (597, 161) to (629, 161), three pixels wide.
  const gdi::Surface& surface = program.Surface(kScreen);
  for (int x = 597; x <= 628; ++x) {
    EXPECT_EQ(surface.At(x, 160), palette::Magenta) << x;
    EXPECT_EQ(surface.At(x, 162), palette::Magenta) << x;
  }
  EXPECT_EQ(surface.At(597, 163), palette::LightGray);
  EXPECT_EQ(surface.At(597, 159), palette::LightGray);
  EXPECT_EQ(surface.At(630, 161), palette::LightGray);
}

TEST(RegressionAnalyzer, NumberButtonsAndMenuRepaintForTheNewNumber) {
  testing::ProgramHarness program;
  Open(program, 35);
  program.Press(kScreen, 1016);
  EXPECT_EQ(TextAt(program, kScreen, 610, 3), TextLine(610, 3, "Yellow", " 1"));
  program.Choose(kScreen, 617);
  EXPECT_EQ(TextAt(program, kScreen, 610, 3), TextLine(610, 3, "Yellow", "17"));
  const Regression regression = ComputeRegression(program.State().store, 17);
  EXPECT_EQ(TextAt(program, kScreen, 510, 19), TextLine(510, 19, "Blue", regression.Span(1).freqText));
  ExpectMarks(program.Surface(kScreen), regression);
}

}  // namespace
}  // namespace tavimar::analyses
