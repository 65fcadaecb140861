// The Patterns screen: the map of the last 208 draws and the click that picks a row's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/palette.h"
#include "support/history_blocks.h"
#include "support/program_harness.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

// Opens the Patterns screen in a simulated program, then reads the selected number from its state,
// the printed texts from its log and the marks from the painted surface. A mark lies in the column
// of its draw and the row of its number, yellow for the tested number and purple for the others. A
// click goes from its y coordinate to a row, then into testedNumber, then into a repaint. The
// expected numbers come from the same store the program draws from.
constexpr int kPatternsButton = 1005;

// Entries count from 1 at the oldest draw of the map and stand three pixels apart: entry 1 is at x
// 8, entry 208 at x 629.
int Column(int entry) { return 3 * entry + 5; }
// The middle of a five-pixel mark in a row nine pixels high: number 1 is at y 43, number 35 at y
// 349.
int MarkMiddle(int number) { return 9 * number + 34; }

// GoogleTest builds a new fixture for each TEST_F, so a number picked in one test doesn't reach
// the next.
class Patterns : public ::testing::Test {
 protected:
  // The number must be set before the button is pressed, because opening the screen paints its row
  // in yellow.
  void Open(int testedNumber) {
    program_.State().testedNumber = testedNumber;
    program_.Press(ViewState::MainWindow, kPatternsButton);
  }
  void Click(int x, int y) { program_.Click(ViewState::Patterns, x, y); }
  // Erases the window and paints it in full, as when it is uncovered.
  void RepaintInFull() {
    program_.Window(ViewState::Patterns).InvalidateAll();
    Click(0, 437);  // on the border: any input ends with the pending paint
  }
  const gdi::Surface& Surface() { return program_.Surface(ViewState::Patterns); }
  // Finds the number by its position and returns the whole logged line, colour and quotes
  // included, so a wrong colour fails the comparison too.
  std::string NumberShown() {
    for (const std::string& line : program_.Texts(ViewState::Patterns)) {
      if (line.starts_with("604 15 ")) return line;
    }
    return "none";
  }
  // The numbers whose rows hold a mark of that colour in the column.
  std::vector<int> MarkedRows(int entry, gdi::Colour colour) {
    std::vector<int> rows;
    for (int n = 1; n <= 35; ++n) {
      // Only the middle pixel is sampled, so the height and width of a mark need checks of their
      // own. The rows come out in ascending order.
      if (Surface().At(Column(entry), MarkMiddle(n)) == colour) rows.push_back(n);
    }
    return rows;
  }

  testing::ProgramHarness program_;
};

TEST_F(Patterns, OpensOnTheNumberLeftByThePreviousScreenAndThe208DrawSpan) {
  // A span other than 1, so the check below can tell that opening the screen sets it to 1.
  program_.State().testPeriod = 4;
  Open(27);
  EXPECT_EQ(program_.State().viewState, ViewState::Patterns);
  EXPECT_EQ(program_.State().testPeriod, 1);
  EXPECT_EQ(program_.State().testedNumber, 27);
  EXPECT_EQ(program_.Texts(ViewState::Patterns), (std::vector<std::string>{
                                                     R"(461 15 Maroon "Indicated Number:")",
                                                     R"(604 15 Yellow "27 ")",
                                                     R"(7 370 Navy "<-208 Draws Back")",
                                                     R"(250 370 Blue "Past Year - 208 Draws")",
                                                     R"(569 370 Navy "Present->")",
                                                 }));
}

TEST_F(Patterns, EveryColumnShowsTheFiveNumbersOfItsDrawOldestAtTheLeft) {
  Open(16);
  const data::DrawStore& store = program_.State().store;
  for (int entry = 1; entry <= 208; ++entry) {
    SCOPED_TRACE(entry);
    std::vector<int> drawn(store.Recent(entry).numbers.begin(), store.Recent(entry).numbers.end());
    std::ranges::sort(drawn);
    std::vector<int> marked = MarkedRows(entry, palette::Purple);
    const std::vector<int> yellow = MarkedRows(entry, palette::Yellow);
    EXPECT_EQ(yellow, store.Recent(entry).Contains(16) ? std::vector<int>{16} : std::vector<int>{});
    // The yellow row goes in at the end, so the list must be sorted again: entry 208 gives 6, 18,
    // 22, 29 and then 16, which becomes 6, 16, 18, 22, 29.
    marked.insert(marked.end(), yellow.begin(), yellow.end());
    std::ranges::sort(marked);
    EXPECT_EQ(marked, drawn);
    for (int n : drawn) {
      const int x = Column(entry);
      const gdi::Colour colour = Surface().At(x, MarkMiddle(n));
      // The mark covers y 9n + 32 to 9n + 36 in one colour; for number 1 that is 41 to 45, with
      // the background directly above, below and to its right.
      for (int y = 9 * n + 32; y <= 9 * n + 36; ++y) EXPECT_EQ(Surface().At(x, y), colour) << n << " at y " << y;
      EXPECT_EQ(Surface().At(x, 9 * n + 31), palette::LightGray) << n;
      EXPECT_EQ(Surface().At(x, 9 * n + 37), palette::LightGray) << n;
      EXPECT_EQ(Surface().At(x + 1, MarkMiddle(n)), palette::LightGray) << n;
    }
    EXPECT_EQ(Surface().At(Column(entry), 360), palette::Maroon);  // its tick
  }
  // The newest draw (DrawIndex 871) at the right, the oldest of the 208 (DrawIndex 664) at the left.
  EXPECT_EQ(MarkedRows(208, palette::Purple), (std::vector<int>{6, 18, 22, 29}));
  EXPECT_EQ(MarkedRows(208, palette::Yellow), std::vector<int>{16});
  EXPECT_EQ(Column(208), 629);
  EXPECT_EQ(MarkedRows(1, palette::Purple), (std::vector<int>{2, 7, 29, 31}));
  EXPECT_EQ(Column(1), 8);
}

// Number n owns the nine lines from 9n + 29 to 9n + 37, so y 46 still picks 1 and y 47 picks 2.
// The bands fill y 38 to 352 without gaps, and x plays no part in these cases, even left of the
// first column.
TEST_F(Patterns, AClickPicksTheNumberOfItsRowBandAndNothingOutsideTheMap) {
  struct Case {
    int x, y;
    int picked;  // 0: the click is ignored
  };
  const Case cases[] = {
      {300, 37, 0},   {300, 38, 1},  {0, 46, 1},    {637, 47, 2},  {4, 343, 34},  {630, 344, 35},
      {300, 352, 35}, {300, 353, 0}, {100, 360, 0}, {300, 375, 0}, {100, 410, 0}, {150, 9 * 20 + 33, 20},
  };
  // None of the cases picks 12, so an ignored click can't be confused with one that picked a row.
  constexpr int kBefore = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "click at " << c.x << ", " << c.y);
    testing::ProgramHarness program;
    program.State().testedNumber = kBefore;
    program.Press(ViewState::MainWindow, kPatternsButton);
    program.Click(ViewState::Patterns, c.x, c.y);
    // Nothing of an ignored click is kept for a later repaint either.
    program.Window(ViewState::Patterns).InvalidateAll();
    program.Click(ViewState::Patterns, 0, 437);
    const int expected = c.picked == 0 ? kBefore : c.picked;
    EXPECT_EQ(program.State().testedNumber, expected);
    const gdi::Surface& surface = program.Surface(ViewState::Patterns);
    int yellowMarks = 0;
    for (int entry = 1; entry <= 208; ++entry) {
      const bool drawn = program.State().store.Recent(entry).Contains(expected);
      // The selected row holds yellow or background but no purple, which would be a mark left in
      // the old colour.
      EXPECT_EQ(surface.At(Column(entry), MarkMiddle(expected)), drawn ? palette::Yellow : palette::LightGray);
      yellowMarks += drawn;
    }
    // Without a drawn entry the loop would only have compared background, and a missing highlight
    // would pass.
    EXPECT_GT(yellowMarks, 0);
  }
}

TEST_F(Patterns, AClickOnTheCurrentRowRepaintsTheSameContent) {
  Open(12);
  // A copy is needed here: Surface() returns a reference to the live surface, which would be
  // compared with itself after the click.
  const gdi::Surface before = Surface();
  const std::vector<std::string> textsBefore = program_.Texts(ViewState::Patterns);
  // The top line of row 12's band, y 137.
  Click(320, 9 * 12 + 29);
  EXPECT_EQ(Surface(), before);
  EXPECT_EQ(program_.Texts(ViewState::Patterns), textsBefore);
}

TEST_F(Patterns, ChangingTheRowLeavesNoTraceOfTheOldOne) {
  Open(12);
  const gdi::Surface twelve = Surface();
  Click(320, 9 * 5 + 33);
  EXPECT_EQ(program_.State().testedNumber, 5);
  EXPECT_EQ(NumberShown(), R"(604 15 Yellow " 5 ")");
  EXPECT_NE(Surface(), twelve);
  // Goes by way of row 35 and back to 5, so two more rows change colour before the result is
  // compared with a full repaint.
  Click(10, 9 * 35 + 30);
  Click(10, 9 * 5 + 30);
  const gdi::Surface redrawn = Surface();
  RepaintInFull();
  EXPECT_EQ(redrawn, Surface());
}

TEST(PatternsOfAHistory, ANumberInNoneOfThe208DrawsShowsItsValueButNoYellowMark) {
  // Number 35 was last drawn 300 draws ago, before the 208 draws of the map.
  testing::ProgramHarness program(data::DrawStore(testing::HistoryWith(35, 600, {299})));
  program.State().testedNumber = 35;
  program.Press(ViewState::MainWindow, kPatternsButton);
  const gdi::Surface& surface = program.Surface(ViewState::Patterns);
  int yellow = 0;
  int purple = 0;
  // The scan covers the 35 bands, y 38 to 352, and leaves out the yellow number printed at y 15.
  for (int y = 38; y <= 352; ++y) {
    for (int x = 0; x < 638; ++x) {
      yellow += surface.At(x, y) == palette::Yellow;
      purple += surface.At(x, y) == palette::Purple;
    }
  }
  EXPECT_EQ(yellow, 0);
  // 208 draws of five numbers, each mark one pixel wide and five tall, make 5200 pixels. A wider
  // mark or an overlap would change the sum.
  EXPECT_EQ(purple, 208 * 5 * 5);
  const std::vector<std::string> texts = program.Texts(ViewState::Patterns);
  EXPECT_NE(std::ranges::find(texts, R"(604 15 Yellow "35 ")"), texts.end());
}

}  // namespace
}  // namespace tavimar::analyses
