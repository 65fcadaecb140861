// The Conjunction Analyzer: the companions of the tested number over a span, and the press on a
// column that chooses the tested number.
#include "analyses/conjunction_analyzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analyses/conjunction_tally.h"
#include "shell/decimal_text.h"
#include "shell/palette.h"
#include "shell/shell.h"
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

constexpr ViewState kScreen = ViewState::ConjunctionAnalyzer;

// The number is set before button 1002 opens the screen, which keeps it, so a test starts from a
// known number without a press.
void Open(testing::ProgramHarness& program, int testedNumber) {
  program.State().testedNumber = testedNumber;
  program.Press(ViewState::MainWindow, 1002);
}

int BarX(int n) { return 16 * n + 49; }

// The y of the topmost pixel of the bar's colour in its column, or 357 when there is none.
int BarTop(const gdi::Surface& surface, int n, gdi::Colour colour) {
  for (int y = 5; y <= 356; ++y) {
    if (surface.At(BarX(n), y) == colour) return y;
  }
  // One below the last row searched, so a missing bar cannot be taken for an empty one, whose top
  // the tests find at 354.
  return 357;
}

TEST(ConjunctionTally, CountsTheDrawsThatHoldTheTestedNumber) {
  const data::DrawStore store = testing::StoreWithRecent([](int entry) {
    // The three draws with 7 all hold 8, two hold 9 and one holds 20; 7 stands first in two and
    // last in the third, so a count that relied on its place would come out wrong.
    if (entry == 200 || entry == 205) return Numbers(7, 8, 9, 10, 11);
    if (entry == 206) return Numbers(11, 8, 20, 21, 7);
    return Numbers(1, 2, 3, 4, 5);
  });
  const Conjunction last12 = TallyConjunction(store, 7, 5);
  EXPECT_EQ(last12.timesDrawn, 3);
  EXPECT_EQ(last12.companions[7], 0);
  EXPECT_EQ(last12.companions[8], 3);
  EXPECT_EQ(last12.companions[9], 2);
  EXPECT_EQ(last12.companions[20], 1);
  // The draws of 1 to 5 lie in the span too, but without 7 they add nothing.
  EXPECT_EQ(last12.companions[1], 0);
  const Conjunction of11 = TallyConjunction(store, 11, 1);
  EXPECT_EQ(of11.timesDrawn, 3);
  EXPECT_EQ(of11.companions[7], 3);
  EXPECT_EQ(of11.companions[11], 0);
}

TEST(ConjunctionAnalyzer, OpensOnTheLastSpanWithTheNumberLastChosen) {
  testing::ProgramHarness program;
  // A value other than 1, so that the 1 expected below shows that opening resets the span.
  program.State().testPeriod = 4;
  Open(program, 9);
  EXPECT_EQ(program.State().viewState, kScreen);
  EXPECT_EQ(program.State().testPeriod, 1);
  EXPECT_EQ(program.State().testedNumber, 9);
  EXPECT_EQ(TextAt(program, kScreen, 150, 5), TextLine(150, 5, "Maroon", "Past Year - 208 Draws"));
  EXPECT_EQ(TextAt(program, kScreen, 414, 5), TextLine(414, 5, "Purple", "Number:"));
  EXPECT_EQ(TextAt(program, kScreen, 480, 5), TextLine(480, 5, "Yellow", " 9"));
  EXPECT_EQ(TextAt(program, kScreen, 505, 5), TextLine(505, 5, "Purple", "Drawn:"));
  // The tested number's label alone is Yellow.
  EXPECT_EQ(TextAt(program, kScreen, 16 * 9 + 45, 376), TextLine(16 * 9 + 45, 376, "Yellow", "9"));
  EXPECT_EQ(TextAt(program, kScreen, 16 * 8 + 45, 376), TextLine(16 * 8 + 45, 376, "Maroon", "8"));
  // A label of two digits stands on two rows: the 3 of 35 at y 360, its 5 at y 376.
  EXPECT_EQ(TextAt(program, kScreen, 16 * 35 + 45, 360), TextLine(16 * 35 + 45, 360, "Maroon", "3"));

  // A press chooses 2; leaving and opening again starts with no press in force.
  program.Click(kScreen, 76, 200);
  EXPECT_EQ(program.State().testedNumber, 2);
  program.Press(kScreen, 1013);
  // Set while the screen is closed: were the press on 2 still in force, opening would bring 2 back
  // in place of 9.
  program.State().testedNumber = 9;
  program.Press(ViewState::MainWindow, 1002);
  EXPECT_EQ(program.State().testedNumber, 9);
  EXPECT_EQ(TextAt(program, kScreen, 480, 5), TextLine(480, 5, "Yellow", " 9"));
}

TEST(ConjunctionAnalyzer, BarsShowTheCompanionsAgainstTheScale) {
  testing::ProgramHarness program;
  Open(program, 12);
  program.Press(kScreen, 719);  // the last 52 draws
  EXPECT_EQ(program.State().testedNumber, 12);
  EXPECT_EQ(TextAt(program, kScreen, 150, 5), TextLine(150, 5, "Maroon", "Past 3 Months - 52 Draws"));
  const Conjunction conjunction = TallyConjunction(program.State().store, 12, 3);
  // The highest starts at 1, not 0, so the scale has a range even when no companion was drawn; the
  // lowest starts above any count that 52 draws can give.
  int lowest = 32000;
  int highest = 1;
  for (int n = 1; n <= 35; ++n) {
    // Its own count is 0 and would pull the foot of the scale down.
    if (n == 12) continue;
    lowest = std::min(lowest, conjunction.companions[n]);
    highest = std::max(highest, conjunction.companions[n]);
  }
  // Equal counts would make the next line divide by zero; EqualCompanionsStillPaint covers that
  // case.
  ASSERT_GT(highest, lowest);
  // Whole pixels for each count: a range of 7 gives 317 / 7 = 45, so the tallest bar is 315 high,
  // and a range above 317 still gives 1.
  const int step = std::max(1, 317 / (highest - lowest));
  EXPECT_EQ(TextAt(program, kScreen, 558, 5),
            TextLine(558, 5, "Yellow", shell::RightAligned(conjunction.timesDrawn, 3)));
  EXPECT_EQ(TextAt(program, kScreen, 8, 348), TextLine(8, 348, "Purple", shell::RightAligned(lowest, 3)));
  const gdi::Surface& surface = program.Surface(kScreen);
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    if (n == 12) {
      EXPECT_EQ(BarTop(surface, n, palette::Navy), 357);  // no bar in the tested number's column
      continue;
    }
    // The scale starts at the lowest count, not at 0. With a step of 45, a count one above the
    // lowest has its top at 355 - 45 = 310, while the lowest itself still shows a bar, with its
    // top at 354.
    const int height = (conjunction.companions[n] - lowest) * step;
    EXPECT_EQ(BarTop(surface, n, palette::Navy), height == 0 ? 354 : 355 - height);
  }
}

TEST(ConjunctionAnalyzer, HeadingAndScaleWhenDrawnNoneOrOneTime) {
  struct Case {
    int entryWith35;  // 0: none
    std::string times, word;
    int wordX;
    int companionHeight;
  };
  // With no draw of 35 all counts are 0. With one, its companions count 1 over a range of 1, so a
  // step of 317 gives the full height and a top at 355 - 317 = 38; the singular word also starts 2
  // pixels further right.
  const Case cases[] = {{0, "  0", "Times", 588, 0}, {208, "  1", "Time", 590, 317}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entryWith35);
    testing::ProgramHarness program(testing::StoreWithRecent(
        [&](int entry) { return entry == c.entryWith35 ? Numbers(31, 32, 33, 34, 35) : Numbers(1, 2, 3, 4, 5); }));
    Open(program, 35);
    EXPECT_EQ(TextAt(program, kScreen, 558, 5), TextLine(558, 5, "Yellow", c.times));
    EXPECT_EQ(TextAt(program, kScreen, c.wordX, 5), TextLine(c.wordX, 5, "Purple", c.word));
    // MaxCount stays 1 and MinCount is 0: one labelled tick, for the count 1, 317 pixels up.
    EXPECT_EQ(TextAt(program, kScreen, 8, 30), TextLine(8, 30, "Purple", "  1"));
    EXPECT_EQ(TextAt(program, kScreen, 8, 348), TextLine(8, 348, "Purple", "  0"));
    const gdi::Surface& surface = program.Surface(kScreen);
    EXPECT_EQ(surface.At(36, 38), palette::Purple);
    EXPECT_EQ(surface.At(39, 38), palette::Purple);
    for (int n = 1; n <= 34; ++n) {
      SCOPED_TRACE(n);
      // Only 31 to 34 share a draw with 35; 1 to 5 fill the other draws and stay at 0.
      const int height = n >= 31 ? c.companionHeight : 0;
      EXPECT_EQ(BarTop(surface, n, palette::Navy), height == 0 ? 354 : 355 - height);
    }
    // No guide runs over the axis at the foot of the empty bars.
    EXPECT_EQ(surface.At(44, 356), palette::DarkGreen);
    EXPECT_EQ(surface.At(44, 38), c.companionHeight == 0 ? palette::LightGray : palette::Magenta);
  }
}

TEST(ConjunctionAnalyzer, EqualCompanionsStillPaint) {
  // 35 in 17 draws whose other numbers are 1..34, each twice: every companion count is 2.
  testing::ProgramHarness program(testing::StoreWithRecent([](int entry) {
    if (entry < 192) return Numbers(1, 2, 3, 4, 5);
    const int k = 4 * (entry - 192);  // the next four of 1..34, 1..34
    // Seventeen draws of four make 68 places, twice 34. Entry 200 gives k = 32 and wraps within
    // the draw, to 33, 34, 1, 2; entry 208 ends on 34.
    return Numbers(k % 34 + 1, (k + 1) % 34 + 1, (k + 2) % 34 + 1, (k + 3) % 34 + 1, 35);
  }));
  Open(program, 35);
  const Conjunction conjunction = TallyConjunction(program.State().store, 35, 1);
  for (int n = 1; n <= 34; ++n) ASSERT_EQ(conjunction.companions[n], 2) << n;
  EXPECT_EQ(TextAt(program, kScreen, 558, 5), TextLine(558, 5, "Yellow", " 17"));
  EXPECT_EQ(TextAt(program, kScreen, 8, 348), TextLine(8, 348, "Purple", "  2"));
  EXPECT_EQ(TextAt(program, kScreen, 8, 30), TextLine(8, 30, "Purple", "  3"));  // one count over 317 pixels
  for (int n = 1; n <= 34; ++n) EXPECT_EQ(BarTop(program.Surface(kScreen), n, palette::Navy), 354) << n;
}

TEST(ConjunctionAnalyzer, APressInsideTheColumnsChoosesTheirNumber) {
  struct Case {
    int x, y;
    int chosen;  // 0: the press is ignored
  };
  // The columns cover x 60 to 619 and y 31 to 392; the first four presses are one pixel outside
  // each edge. Inside, the number is (x - 60) / 16 + 1 in whole numbers: 75 gives 1, 76 gives 2,
  // and 303 gives 243 / 16 + 1 = 16.
  const Case cases[] = {
      {59, 200, 0}, {620, 200, 0}, {300, 30, 0},   {300, 393, 0},  {60, 31, 1},
      {75, 200, 1}, {76, 200, 2},  {619, 392, 35}, {303, 380, 16},  // on a label of the lower row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    testing::ProgramHarness program;
    Open(program, 9);
    program.Click(kScreen, c.x, c.y);
    const int expected = c.chosen == 0 ? 9 : c.chosen;
    EXPECT_EQ(program.State().testedNumber, expected);
    EXPECT_EQ(TextAt(program, kScreen, 480, 5), TextLine(480, 5, "Yellow", shell::RightAligned(expected, 2)));
    const int labelX = 16 * expected + 45;
    EXPECT_EQ(TextAt(program, kScreen, labelX, 376), TextLine(labelX, 376, "Yellow", std::to_string(expected % 10)));
  }
}

TEST(ConjunctionAnalyzer, TheChosenNumberHoldsAcrossSpansAndPaints) {
  testing::ProgramHarness program;
  Open(program, 9);
  program.Click(kScreen, 500, 100);  // 28
  program.Press(kScreen, 721);
  EXPECT_EQ(program.State().testPeriod, 5);
  EXPECT_EQ(program.State().testedNumber, 28);
  // The number chosen here stays in force on the other per-number screens.
  program.Press(kScreen, 1013);
  program.Press(ViewState::MainWindow, 1001);
  EXPECT_EQ(program.State().testedNumber, 28);
}

TEST(ConjunctionAnalyzer, APressOutsideCancelsOneNotYetPainted) {
  testing::ProgramHarness program;
  Open(program, 9);
  // The handler is called directly, because Click ends the event and so would let the repaint run
  // between the two presses.
  const shell::Handler* mouseDown = program.Program().catalog[kScreen].extra.Find(shell::MessageKind::MouseDown, 0);
  ASSERT_NE(mouseDown, nullptr);
  shell::ScreenWindow& window = program.Window(kScreen);
  // Two presses before the repaint runs: the second, outside the columns, cancels the first.
  (*mouseDown)(program.Shell(), window, {shell::MessageKind::MouseDown, 0, {76, 200}});
  (*mouseDown)(program.Shell(), window, {shell::MessageKind::MouseDown, 0, {620, 200}});
  program.Click(kScreen, 5, 5);  // ends the event: the pending repaint runs
  // The press at x 76 alone would have chosen 2; the closing click is outside the columns too and
  // chooses nothing itself.
  EXPECT_EQ(program.State().testedNumber, 9);
  EXPECT_EQ(TextAt(program, kScreen, 480, 5), TextLine(480, 5, "Yellow", " 9"));
}

}  // namespace
}  // namespace tavimar::analyses
