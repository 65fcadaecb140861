#include "analyses/conjunction_analyzer.h"

#include "analyses/conjunction_tally.h"
#include "analyses/number_chart.h"
#include "analyses/spans.h"
#include "shell/decimal_text.h"
#include "shell/palette.h"
#include "shell/screen_text.h"
#include "shell/shell.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;

// A press chooses a number inside the 35 columns of 16 pixels, from the top of the chart down to
// the bottom of the labels.
constexpr int kColumnsLeft = 60;
constexpr int kColumnWidth = 16;
constexpr int kColumnsRight = kColumnsLeft + data::kHighestNumber * kColumnWidth;  // 620, outside
constexpr int kPressTop = 31;
constexpr int kPressBottom = 392;
constexpr bool AcceptsPress(gdi::Point point) {
  return point.x >= kColumnsLeft && point.x < kColumnsRight && point.y >= kPressTop && point.y <= kPressBottom;
}
constexpr int NumberOfColumnAt(int x) { return (x - kColumnsLeft) / kColumnWidth + 1; }

// Every press replaces the last one; one outside the columns also cancels a choice not yet
// painted.
void ConjunctionMouseDown(shell::Shell& shell, shell::ScreenWindow& receiver, const shell::Message& message) {
  if (AcceptsPress(message.point)) {
    shell.State().conjunctionClickX = message.point.x;
    shell.InvalidateChartArea(receiver);
  } else {
    shell.State().conjunctionClickX.reset();
  }
}

void WriteHeading(gdi::DeviceContext& dc, int tested, int timesDrawn) {
  constexpr int y = 5;
  dc.SetTextColor(palette::Yellow);
  dc.TextOut(480, y, shell::RightAligned(tested, 2), 2);
  dc.TextOut(558, y, shell::RightAligned(timesDrawn, 3), 3);
  dc.SetTextColor(palette::Purple);
  shell::TextAt(dc, 414, y, "Number:");
  shell::TextAt(dc, 505, y, "Drawn:");
  if (timesDrawn == 1) {
    shell::TextAt(dc, 590, y, "Time");
  } else {
    shell::TextAt(dc, 588, y, "Times");
  }
}

}  // namespace

void OpenConjunctionAnalyzer(shell::AppState& state) {
  state.testPeriod = 1;
  state.conjunctionClickX.reset();
}

void PaintConjunctionAnalyzer(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  shell::AppState& state = context.state;
  NumberChartBackground(dc);
  // The press stays in force: every paint until the next press derives the same number.
  if (state.conjunctionClickX) state.testedNumber = NumberOfColumnAt(*state.conjunctionClickX);
  const int tested = state.testedNumber;
  NumberChartLabels(dc, [tested](int n) { return n == tested ? palette::Yellow : palette::Maroon; });
  NumberChartVerticalAxis(dc);

  dc.SetTextColor(palette::Maroon);
  shell::TextAt(dc, 150, 5, SpanTitle(state.testPeriod));

  const Conjunction conjunction = TallyConjunction(state.store, tested, state.testPeriod);
  WriteHeading(dc, tested, conjunction.timesDrawn);
  CountBarChart(dc, conjunction.companions, kConjunctionStyle.Excluding(tested));
}

void AddConjunctionAnalyzer(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::ConjunctionAnalyzer];
  screen.open = OpenConjunctionAnalyzer;
  screen.paint = PaintConjunctionAnalyzer;
  screen.extra.Add(shell::MessageKind::MouseDown, 0, ConjunctionMouseDown);
  // The companions of the number under test, which the paint has set from the last press.
  screen.cells = [](const shell::AppState& state) {
    const int tested = state.testedNumber;
    return CountBarCells(TallyConjunction(state.store, tested, state.testPeriod).companions,
                         kConjunctionStyle.Excluding(tested));
  };
}

}  // namespace tavimar::analyses
