#include "shell/text_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/built_in_history.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_geometry.h"
#include "shell/script_formats.h"
#include "support/test_font.h"

namespace tavimar::shell {
namespace {

void Text(gdi::DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

TEST(TextLog, KeepsWhatIsVisibleUntilCoveredReplacedOrErased) {
  gdi::Surface surface = MakeScreenSurface();
  TextLog log;
  gdi::DeviceContext dc(surface, testing::TestFont(), &log);
  dc.SetTextColor(palette::Navy);
  Text(dc, 100, 50, "Tested Number:");
  Text(dc, 10, 50, "first");
  Text(dc, 20, 30, "say \"hi\" \\ bye");
  dc.SetTextColor(palette::Yellow);
  Text(dc, 200, 7, "872");
  Text(dc, 200, 7, "          ");  // blanks over it: gone, and not listed themselves
  Text(dc, 300, 100, "covered");
  FillBox(dc, 290, 100, 400, 109, 1, palette::LightGray);  // reaches y 108 = 100 + 8
  Text(dc, 300, 200, "kept");
  FillBox(dc, 290, 200, 400, 208, 1, palette::LightGray);  // stops at y 207
  Text(dc, 403, 300, "INVALID");
  Text(dc, 400, 300, "VALID");  // its cells cover the start of the longer text
  Text(dc, 450, 320, "VALID");
  Text(dc, 453, 320, "INVALID");  // starts inside the first: both are partly visible
  dc.NarrowClip(kChartArea);
  Text(dc, 10, 420, "clipped away");
  EXPECT_EQ(TextLines(log), (std::vector<std::string>{
                                R"(20 30 Navy "say \"hi\" \\ bye")",
                                R"(10 50 Navy "first")",
                                R"(100 50 Navy "Tested Number:")",
                                R"(300 200 Yellow "kept")",
                                R"(400 300 Yellow "VALID")",
                                R"(450 320 Yellow "VALID")",
                                R"(453 320 Yellow "INVALID")",
                            }));
  log.Clear();
  EXPECT_TRUE(TextLines(log).empty());
}

TEST(TextLog, AFilledAreaCoversTheTextsWhoseMiddleRowStartsInIt) {
  struct Case {
    gdi::Rect area;
    bool covered;
  };
  // A text at (300, 100): its middle row starts at (300, 108).
  const Case cases[] = {
      {{290, 108, 400, 109}, true}, {{290, 109, 400, 120}, false}, {{290, 90, 400, 108}, false},
      {{300, 100, 301, 110}, true}, {{301, 100, 400, 110}, false}, {{200, 100, 300, 110}, false},
      {{0, 0, 638, 440}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.area.left << "," << c.area.top << " to " << c.area.right << ","
                                      << c.area.bottom);
    TextLog log;
    log.TextDrawn({300, 100, 330, 116}, "text", palette::Navy);
    log.TextDrawn({300, 80, 340, 96}, "above", palette::Navy);
    log.TextDrawn({300, 117, 340, 133}, "below", palette::Navy);
    log.AreaFilled(c.area);
    std::vector<std::string> expected = {R"(300 80 Navy "above")", R"(300 100 Navy "text")", R"(300 117 Navy "below")"};
    if (c.covered) expected.erase(expected.begin() + 1);
    if (c.area.bottom == 440) expected = {};
    EXPECT_EQ(TextLines(log), expected);
  }
}

TEST(ScriptFormats, StateLineListsTheSharedValues) {
  AppState state(data::DrawStore(data::BuiltInHistory()));
  state.viewState = ViewState::EnterDataCalendar;
  state.testedNumber = 17;
  state.testPeriod = 3;
  state.selection = {871, 872, 208};
  state.randomSet = {31, 4, 17, 9, 22};
  EXPECT_EQ(StateLine(state, false),
            "view=7 tested=17 period=3 selected=871 selectable=872 slot=208 count=872 random=31,4,17,9,22");
  state.entrySlots = {0, 3, 9, 22, 30};
  EXPECT_EQ(StateLine(state, true),
            "view=7 tested=17 period=3 selected=871 selectable=872 slot=208 count=872 random=31,4,17,9,22 "
            "entry=0,3,9,22,30 valid=0");
}

}  // namespace
}  // namespace tavimar::shell
