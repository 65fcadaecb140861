// The Frequency Analyzer as the user opens it from the main window and switches its span.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analyses/number_chart.h"
#include "shell/palette.h"
#include "support/draw_records.h"
#include "support/program_harness.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

// The whole line must match, including position, colour and quoted text, so a text that is right
// but a pixel off or in another colour counts as not shown.
bool Shows(testing::ProgramHarness& program, const std::string& line) {
  const std::vector<std::string> texts = program.Texts(ViewState::FrequencyAnalyzer);
  return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// The built-in history, with 1 2 3 4 5 as each of the last 12 draws.
data::DrawStore LastTwelveAlike() {
  data::DrawStore store(data::BuiltInHistory());
  // Slots 197 to 208 are the newest twelve draws, the stretch the 12-draw span counts. Slot 209
  // would add a draw instead of replacing one.
  for (int slot = 197; slot <= 208; ++slot) store.Commit(slot, testing::Numbers(5, 4, 3, 2, 1));
  return store;
}

TEST(FrequencyAnalyzer, OpensOnThe208DrawSpanWhateverSpanWasChosenBefore) {
  testing::ProgramHarness program;
  program.Press(ViewState::MainWindow, 1008);
  program.Choose(ViewState::SkippingTable, 106);  // "Since October 4, 1991"
  // Confirms that the other screen really left a period other than 1, without which the reset
  // checked below would prove nothing.
  ASSERT_EQ(program.State().testPeriod, 6);
  program.Press(ViewState::SkippingTable, 1013);
  program.State().testedNumber = 17;

  program.Press(ViewState::MainWindow, 1000);
  EXPECT_EQ(program.State().viewState, ViewState::FrequencyAnalyzer);
  EXPECT_EQ(program.State().testPeriod, 1);
  EXPECT_EQ(program.State().testedNumber, 17);
  EXPECT_TRUE(Shows(program, "435 5 Maroon \"Past Year - 208 Draws\""));
  // The label of 10 is split over two rows at x 205, with its tens digit at y 360 and its units
  // digit at y 376. Number 1 has a units digit only, at x 61.
  EXPECT_TRUE(Shows(program, "205 360 Yellow \"1\""));
  EXPECT_TRUE(Shows(program, "61 376 Yellow \"1\""));
}

TEST(FrequencyAnalyzer, SpanButtonsChangeTheTitleAndTheCounts) {
  const struct {
    int button;
    const char* title;
  } cases[] = {
      {718, "Past 6 Months - 104 Draws"}, {719, "Past 3 Months - 52 Draws"}, {720, "Past 6 Weeks - 24 Draws"},
      {721, "Past 3 Weeks - 12 Draws"},   {717, "Past Year - 208 Draws"},
  };
  testing::ProgramHarness program;
  program.Press(ViewState::MainWindow, 1000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    program.Press(ViewState::FrequencyAnalyzer, c.button);
    // The buttons map in order to periods 1 to 5, so 717 gives 1 and 721 gives 5. The case for 717
    // comes last because the screen already opens on that span, and pressing it first would change
    // nothing.
    EXPECT_EQ(program.State().testPeriod, c.button - 716);
    EXPECT_TRUE(Shows(program, std::string("435 5 Maroon \"") + c.title + "\""));
    // The longer title before it leaves no tail: the chart area was repainted from scratch.
    int titles = 0;
    // The prefix holds only the position, so a leftover title is counted whatever its text or
    // colour.
    for (const std::string& line : program.Texts(ViewState::FrequencyAnalyzer)) titles += line.starts_with("435 5 ");
    EXPECT_EQ(titles, 1);
  }
}

TEST(FrequencyAnalyzer, ChartsTheLastTwelveDraws) {
  testing::ProgramHarness program(LastTwelveAlike());
  program.Press(ViewState::MainWindow, 1000);
  program.Press(ViewState::FrequencyAnalyzer, 721);
  const gdi::Surface& surface = program.Surface(ViewState::FrequencyAnalyzer);

  // Counts 0 and 12: Trunc(331 / 12) = 27 pixels per count, every count labelled.
  EXPECT_TRUE(Shows(program, "8 350 Navy \"  0\""));
  for (int count = 1; count <= 12; ++count) {
    // A label stands 8 pixels above its tick: count 12 has its tick at 355 - 324 = 31 and its
    // label at y 23. The padding keeps the label three characters wide.
    EXPECT_TRUE(Shows(program, "8 " + std::to_string(347 - 27 * count) + " Navy \"" + (count < 10 ? "  " : " ") +
                                   std::to_string(count) + "\""))
        << count;
  }
  // A tick for 13 would be 351 pixels up, past the end of the scale.
  EXPECT_FALSE(Shows(program, "8 " + std::to_string(347 - 27 * 13) + " Navy \" 13\""));

  // Numbers 1 to 5 rise 324 pixels, to y 31, with their guide; the others count 0.
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(surface.At(BarX(n), 31), palette::Purple) << n;
    EXPECT_EQ(surface.At(BarX(n), 30), palette::LightGray) << n;
  }
  EXPECT_EQ(surface.At(41, 31), palette::Magenta);
  for (int n = 6; n <= 35; ++n) {
    // A count equal to the lowest still leaves a short foot at the axis, so y 355 is painted while
    // y 353 is not.
    EXPECT_EQ(surface.At(BarX(n), 355), palette::Purple) << n;
    EXPECT_EQ(surface.At(BarX(n), 353), palette::LightGray) << n;
  }
}

}  // namespace
}  // namespace tavimar::analyses
