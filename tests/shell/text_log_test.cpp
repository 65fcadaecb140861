#include "shell/text_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/built_in_history.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_geometry.h"
#include "shell/script/script_formats.h"
#include "support/logged_surface.h"
#include "support/test_font.h"

namespace tavimar::shell {
namespace {

void Text(gdi::DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

TEST(TextLog, ListsWhatIsVisibleInFullUntilPaintedOverReplacedOrErased) {
  testing::LoggedSurface drawn;
  TextLog& log = drawn.log;
  gdi::DeviceContext& dc = drawn.dc;
  dc.SetTextColor(palette::Navy);
  Text(dc, 100, 50, "Tested Number:");
  Text(dc, 10, 50, "first");
  Text(dc, 20, 30, "say \"hi\" \\ bye");
  dc.SetTextColor(palette::Yellow);
  Text(dc, 200, 7, "872");
  Text(dc, 200, 7, "          ");  // blanks over it: gone, and not listed themselves
  Text(dc, 300, 100, "covered");
  FillBox(dc, 290, 110, 400, 130, 1, palette::LightGray);  // over the lower half of its letters
  Text(dc, 300, 200, "kept");
  FillBox(dc, 290, 215, 400, 230, 1, palette::LightGray);  // its bottom row, blank already
  Text(dc, 400, 300, "VALID");
  Text(dc, 403, 300, "INVALID");  // starts inside the first: only the later one is whole
  Text(dc, 453, 320, "INVALID");
  Text(dc, 450, 320, "VALID");  // over the start of the longer one
  Text(dc, 300, 360, "crossed");
  DrawLine(dc, 290, 350, 400, 380, gdi::PenStyle::Solid, 1, palette::Red);
  Text(dc, 300, 400, "framed");
  FrameBox(dc, 296, 398, 360, 417, 2, palette::Red);  // around its cells, touching none
  Text(dc, 100, 415, "1");
  Text(dc, 95, 430, "From:");  // its opaque cells share the blank bottom row of the first
  DrawLine(dc, 0, 396, 100, 396, gdi::PenStyle::Solid, 1, palette::Red);
  dc.NarrowClip(kChartArea);
  Text(dc, 10, 420, "clipped away");
  Text(dc, 10, 385, "cut short");  // below y 394 its cells were never its own
  EXPECT_EQ(TextLines(log), (std::vector<std::string>{
                                R"(20 30 Navy "say \"hi\" \\ bye")",
                                R"(10 50 Navy "first")",
                                R"(100 50 Navy "Tested Number:")",
                                R"(300 200 Yellow "kept")",
                                R"(403 300 Yellow "INVALID")",
                                R"(450 320 Yellow "VALID")",
                                R"(10 385 Yellow "cut short")",
                                R"(300 400 Yellow "framed")",
                                R"(100 415 Yellow "1")",
                                R"(95 430 Yellow "From:")",
                            }));
  log.Clear();
  EXPECT_TRUE(TextLines(log).empty());
}

TEST(TextLog, AnyPixelOfItsCellsThatChangesTakesATextOffTheList) {
  struct Case {
    gdi::Point at;
    gdi::Colour colour;
    bool listed;
  };
  // A text at (300, 100): its cells are x 300 up to its width, y 100..115.
  const Case cases[] = {
      {{300, 100}, palette::Red, false},      {{300, 115}, palette::Red, false},
      {{300, 100}, palette::LightGray, true},  // the background it was drawn on
      {{299, 100}, palette::Red, true},       {{300, 99}, palette::Red, true},
      {{300, 116}, palette::Red, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
    testing::LoggedSurface drawn;
    drawn.dc.SetTextColor(palette::Navy);
    Text(drawn.dc, 300, 100, "text");
    drawn.surface.Set(c.at.x, c.at.y, c.colour);
    EXPECT_EQ(TextLines(drawn.log).size(), c.listed ? 1u : 0u);
  }
}

TEST(ScriptFormats, StateLineListsTheSharedValues) {
  AppState state{data::DrawStore(data::BuiltInHistory())};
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
