// The Skipping Habit Table: the skips of the TestedNumber in a ten by ten table, redrawn in place
// by every selector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/palette.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"
#include "support/program_harness.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

constexpr int kSkippingButton = 1008;
constexpr int kNumberDown = 1015;
// Up from 35 goes round to 1, as a case of the selector test checks.
constexpr int kNumberUp = 1016;

// The number is set before the press so that the first paint already shows it. The span needs no
// setting here, since opening the table puts testPeriod at 1.
void Open(testing::ProgramHarness& program, int testedNumber) {
  program.State().testedNumber = testedNumber;
  program.Press(ViewState::MainWindow, kSkippingButton);
}

// The lines of the texts in that colour.
std::vector<std::string> TextsIn(testing::ProgramHarness& program, std::string_view colour) {
  std::vector<std::string> lines;
  for (const std::string& line : program.Texts(ViewState::SkippingTable)) {
    // A text line reads x, y, colour, then the quoted text. The space before the colour and the
    // quote after it tie the match to the colour field, so a colour that merely ends in the same
    // letters is not taken. Lines keep the order in which Texts gives them.
    if (line.find(" " + std::string(colour) + " \"") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(SkippingTable, PaintsTheCountsInTheRowOfTheirTensAndTheColumnOfTheirUnits) {
  // Number 1 in DrawIndex 100, 199 and 200 of 300 draws: over the last 208 (92..299) it skipped
  // 100, 98 and 0 draws, and 99 since.
  testing::ProgramHarness program(data::DrawStore(testing::HistoryWith(1, 300, {100, 199, 200})));
  Open(program, 1);
  // The whole list is compared, so the order counts as well as the content: title, number, column
  // heads, then row by row the label followed by the counts of that row. Counters at 0 must add no
  // text.
  std::vector<std::string> expected = {
      R"(240 7 Blue "     Past Year - 208 Draws         ")",
      R"(486 7 Navy "Tested Number:")",
      R"(610 7 Yellow " 1  ")",
  };
  for (int g = 0; g <= 9; ++g)
    expected.push_back(std::to_string(40 * g + 156) + " 40 Black \"" + std::to_string(g) + "\"");
  // A count stands at x 147 + 40 * units and y 70 + 30 * tens. The skip of 0 is therefore at 147,
  // 70, in the row that has no label.
  expected.push_back(R"(147 70 Purple "  1")");
  for (int g = 1; g <= 9; ++g) {
    expected.push_back("111 " + std::to_string(30 * g + 70) + " Black \"" + std::to_string(10 * g) + "\"");
  }
  // Skip 98 is row 9, column 8: x 147 + 320 = 467 and y 70 + 270 = 340.
  expected.push_back(R"(467 340 Purple "  1")");
  // The last cell holds 2 because the skip of 100 shares it with the open skip of 99.
  expected.push_back(R"(507 340 Purple "  2")");
  EXPECT_EQ(program.Texts(ViewState::SkippingTable), expected);
  EXPECT_EQ(program.State().testPeriod, 1);
}

TEST(SkippingTable, PaintsTheFrameAndTheGrid) {
  testing::ProgramHarness program;
  Open(program, 1);
  const gdi::Surface& surface = program.Surface(ViewState::SkippingTable);
  struct Pixel {
    int x, y;
    gdi::Colour colour;
  };
  // The grid follows the spacing of the counts: its lines at x 179 and 499 are eight columns of 40
  // apart, those at y 93 and 333 eight rows of 30. The gray pixels at y 95 and x 181 fix where a
  // line ends, so a thicker pen would fail here.
  const Pixel pixels[] = {
      {0, 0, palette::Red},      {637, 439, palette::Red},       {3, 200, palette::LightGray},
      {300, 30, palette::Red},   {300, 34, palette::Red},        {300, 62, palette::Red},
      {96, 200, palette::Red},   {100, 200, palette::Red},       {138, 200, palette::Red},
      {541, 200, palette::Red},  {300, 365, palette::Red},       {320, 93, palette::Blue},
      {320, 94, palette::Blue},  {320, 95, palette::LightGray},  {179, 200, palette::Blue},
      {180, 200, palette::Blue}, {499, 359, palette::Blue},      {320, 333, palette::Blue},
      {150, 123, palette::Blue}, {181, 200, palette::LightGray},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(surface.At(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

TEST(SkippingTable, TwelveDrawsWithTheLastAppearanceFiftyDrawsBackHoldOneCountOfTheOpenSkip) {
  testing::ProgramHarness program(data::DrawStore(testing::HistoryWith(1, 300, {100, 249})));
  Open(program, 1);
  // Menu items 101 to 106 choose spans 1 to 6. Span 5 covers draws 288 to 299, so the appearance
  // at 249 is outside it and only the open skip of 299 - 249 = 50 remains, in row 5, column 0.
  program.Choose(ViewState::SkippingTable, 105);
  EXPECT_EQ(TextsIn(program, "Purple"), std::vector<std::string>{R"(147 220 Purple "  1")"});
  EXPECT_EQ(TextsIn(program, "Blue"), std::vector<std::string>{R"(240 7 Blue "    Past 3 Weeks - 12 Draws     ")"});
}

TEST(SkippingTable, EachSpanHasItsTitle) {
  const std::string titles[] = {
      R"(240 7 Blue "     Past Year - 208 Draws         ")", R"(240 7 Blue "   Past 6 Months - 104 Draws   ")",
      R"(240 7 Blue "    Past 3 Months - 52 Draws    ")",    R"(240 7 Blue "    Past 6 Weeks - 24 Draws     ")",
      R"(240 7 Blue "    Past 3 Weeks - 12 Draws     ")",    R"(240 7 Blue "  Draws since October 4, 1991")",
  };
  testing::ProgramHarness program;
  Open(program, 1);
  // The table opens on span 1, so counting down makes each choice a real change of span, including
  // the last one back to 1. Comparing the whole list of Blue texts also shows that the title
  // before it is gone.
  for (int period = 6; period >= 1; --period) {
    program.Choose(ViewState::SkippingTable, 100 + period);
    EXPECT_EQ(TextsIn(program, "Blue"), std::vector<std::string>{titles[period - 1]});
  }
}

TEST(SkippingTable, EveryDrawSinceTheFirstShowsTheDrawCountBeforeTheTitle) {
  for (const int added : {0, 1}) {
    SCOPED_TRACE(added);
    testing::ProgramHarness program;
    // The draw is committed before the table opens, so the first paint already works with 873
    // draws.
    if (added == 1) {
      ASSERT_EQ(program.State().store.Commit(data::kOpenSlot, testing::Numbers(3, 9, 14, 27, 33)),
                data::CommitResult::Committed);
    }
    Open(program, 9);
    program.Choose(ViewState::SkippingTable, 106);
    EXPECT_EQ(TextsIn(program, "Yellow"), (std::vector<std::string>{
                                              "200 7 Yellow \"" + std::to_string(872 + added) + "\"",
                                              R"(610 7 Yellow " 9  ")",
                                          }));
    EXPECT_EQ(TextsIn(program, "Blue"), std::vector<std::string>{R"(240 7 Blue "  Draws since October 4, 1991")"});
  }
}

TEST(SkippingTable, SelectorsRedrawTheTableWithNoTraceOfWhatItShowedBefore) {
  enum class Input { Menu, Button };
  struct Step {
    Input input;
    int id;
  };
  struct Case {
    int before;
    std::vector<Step> steps;
    int number;
    int period;
    std::string numberText;
  };
  // Menu items from 601 on choose the tested number, 605 being 5 and 635 being 35. The cases mix
  // menu and buttons, and include the step from two digits to one, where a leftover digit would
  // show.
  std::vector<Case> cases = {
      {12, {{Input::Menu, 106}, {Input::Menu, 101}, {Input::Menu, 605}}, 5, 1, R"(610 7 Yellow " 5  ")"},
      {35, {{Input::Button, kNumberUp}}, 1, 1, R"(610 7 Yellow " 1  ")"},
      {10, {{Input::Menu, 104}, {Input::Button, kNumberDown}}, 9, 4, R"(610 7 Yellow " 9  ")"},
      {9, {{Input::Menu, 635}}, 35, 1, R"(610 7 Yellow "35  ")"},
  };
  // Every span after every other one, and a one-digit number after a two-digit one.
  for (int from = 1; from <= 6; ++from) {
    for (int to = 1; to <= 6; ++to) {
      // Each pair starts at number 23 and passes through 35 while the first span is shown, then
      // takes the second span and number 7. Pairs of equal spans are included.
      cases.push_back({23,
                       {{Input::Menu, 100 + from}, {Input::Menu, 635}, {Input::Menu, 100 + to}, {Input::Menu, 607}},
                       7,
                       to,
                       R"(610 7 Yellow " 7  ")"});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.before << " to " << c.number << " and span " << c.period);
    testing::ProgramHarness program;
    Open(program, c.before);
    for (const Step& step : c.steps) {
      if (step.input == Input::Menu) {
        program.Choose(ViewState::SkippingTable, step.id);
      } else {
        program.Press(ViewState::SkippingTable, step.id);
      }
    }
    // The state is checked before the pixels, since a wrong number or span would make the
    // comparison below meaningless. A failed ASSERT leaves the whole test, so later cases do not
    // run.
    ASSERT_EQ(program.State().testedNumber, c.number);
    ASSERT_EQ(program.State().testPeriod, c.period);
    const std::vector<std::string> yellow = TextsIn(program, "Yellow");
    // Span 6 also paints the draw count in Yellow, ahead of the number, so the number is the last
    // Yellow text in every span.
    EXPECT_EQ(yellow.back(), c.numberText);
    // Both the surface and the texts are kept as copies, because the full repaint below must not
    // change what it is compared with.
    const gdi::Surface redrawn = program.Surface(ViewState::SkippingTable);
    const std::vector<std::string> texts = program.Texts(ViewState::SkippingTable);
    // A fresh paint of the same state: the window erased and painted in full.
    program.Window(ViewState::SkippingTable).InvalidateAll();
    // The comparison relies on this click at the left edge changing neither number nor span.
    program.Click(ViewState::SkippingTable, 0, 437);
    EXPECT_TRUE(program.Surface(ViewState::SkippingTable) == redrawn);
    EXPECT_EQ(program.Texts(ViewState::SkippingTable), texts);
  }
}

TEST(SkippingTable, AlwaysOpensOnTheLast208Draws) {
  testing::ProgramHarness program;
  Open(program, 4);
  program.Choose(ViewState::SkippingTable, 106);
  program.Press(ViewState::SkippingTable, 1013);
  // The span is still 6 after button 1013, which shows that the 1 found below is set by opening
  // the table and not by leaving it.
  ASSERT_EQ(program.State().testPeriod, 6);
  // The button is pressed directly and not through Open, which would set the tested number again
  // and hide whether 4 was kept.
  program.Press(ViewState::MainWindow, kSkippingButton);
  EXPECT_EQ(program.State().testPeriod, 1);
  EXPECT_EQ(TextsIn(program, "Blue"), std::vector<std::string>{R"(240 7 Blue "     Past Year - 208 Draws         ")"});
  EXPECT_EQ(TextsIn(program, "Yellow"), std::vector<std::string>{R"(610 7 Yellow " 4  ")"});
}

}  // namespace
}  // namespace tavimar::analyses
