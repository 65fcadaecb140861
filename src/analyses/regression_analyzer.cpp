/*
 * Paints the whole regression chart in one pass, with no separate redraw: the frame and fixed
 * labels, then the marks of the tested number, then for each span a row of figures and its line.
 * The figures are computed anew in each paint and not kept, so a changed number shows at the next
 * repaint. Opening the screen sets testPeriod, but the painting here doesn't read it, as all five
 * spans are drawn together.
 */
#include "analyses/regression_analyzer.h"

#include <array>
#include <string_view>

#include "analyses/regression.h"
#include "analyses/spans.h"
#include "shell/decimal_text.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"

namespace tavimar::analyses {
namespace {

using gdi::PenStyle;
namespace palette = shell::palette;

// RecentDraws entry i (1 the oldest, 208 the newest) stands at this x.
constexpr int DrawX(int entry) { return 3 * entry + 6; }

// The marks start below the last row of figures, whose top is at y = 83.
constexpr int kMarkTop = 104;
constexpr int kMarkBottom = 365;
constexpr int kLineRightX = 629;

struct SpanRow {
  std::string_view label;
  gdi::Colour colour;
};
// The order must follow the span numbers, because DrawSpanRow picks a row by p - 1. The lengths in
// these labels are written out here, so a change to the span table has to be repeated in them.
constexpr std::array<SpanRow, kRegressionSpans> kSpanRows = {{
    {"Past 208 Draws", palette::Blue},
    {"Past 104 Draws", palette::DarkGreen},
    {"Past 52 Draws", palette::DarkGray},
    {"Past 24 Draws", palette::Red},
    {"Past 12 Draws", palette::Magenta},
}};
constexpr int RowY(int span) { return 16 * span + 3; }
// The regression line of a span ends at this height on the right, whatever its slope.
constexpr int LineBaseY(int span) { return 365 - 34 * (span + 1); }

void DrawFixedParts(gdi::DeviceContext& dc) {
  shell::FillBox(dc, 1, 1, 637, 439, 3, palette::Red);
  dc.SetTextColor(palette::Maroon);
  shell::TextAt(dc, 230, 375, "Frequency and Regression Chart");
  dc.SetTextColor(palette::Navy);
  shell::TextAt(dc, 10, 3, "Tested Draws");
  shell::TextAt(dc, 7, 375, "<-208 Draws Back");
  shell::TextAt(dc, 569, 375, "Present->");
  shell::TextAt(dc, 484, 3, "Tested Number:");
  for (int i = 1; i <= data::kRecentCount; ++i) {
    shell::DrawLine(dc, DrawX(i), 368, DrawX(i), 371, PenStyle::Solid, 2, palette::Navy);
  }
}

void DrawSpanRow(gdi::DeviceContext& dc, int p, const SpanRegression& span) {
  const SpanRow& row = kSpanRows[static_cast<std::size_t>(p - 1)];
  const int y = RowY(p);
  dc.SetTextColor(row.colour);
  shell::TextAt(dc, 10, y, row.label);
  shell::TextAt(dc, 280, y, "Cor=");
  // The counts given to TextOut are the widths the regression texts are padded to: 8 for the
  // correlation, 9 for the percentage with its braces and sign, 7 for the factor and 6 for the
  // frequency.
  dc.TextOut(315, y, span.corText, 8);
  dc.TextOut(370, y, span.corPercentText, 9);
  shell::TextAt(dc, 125, y, "Reg.Factor=");
  dc.TextOut(210, y, span.regFactorText, 7);
  shell::TextAt(dc, 465, y, "Freq=");
  dc.TextOut(510, y, span.freqText, 6);
  shell::TextAt(dc, 570, y, "{14.29%}");
  const int base = LineBaseY(p);
  // Since y grows downwards, adding the rise puts the left end lower for a rising line. Span 1 has
  // its base at 365 - 68 = 297, so a rise of 20 pixels starts it at y = 317. Only the slope can be
  // read from the line; its height is fixed per span to keep the five apart.
  shell::DrawLine(dc, DrawX(span.first), base + span.lineRise, kLineRightX, base, PenStyle::Solid, 3, row.colour);
}

}  // namespace

void OpenRegressionAnalyzer(shell::AppState& state) { state.testPeriod = 1; }

void PaintRegressionAnalyzer(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  dc.SetBkColor(palette::LightGray);
  DrawFixedParts(dc);

  const int tested = context.state.testedNumber;
  const Regression regression = ComputeRegression(context.state.store, tested);
  dc.SetTextColor(palette::Yellow);
  dc.TextOut(610, 3, shell::RightAligned(tested, 2), 2);

  // The marks go first so that the lines lie over them.
  for (int i = 1; i <= data::kRecentCount; ++i) {
    if (regression.drawnMarks[static_cast<std::size_t>(i)] == 1) {
      shell::DrawLine(dc, DrawX(i), kMarkTop, DrawX(i), kMarkBottom, PenStyle::Solid, 2, palette::Purple);
    }
  }
  // Spans are drawn from the longest to the shortest, so where two lines cross, the shorter span's
  // line lies on top.
  for (int p = 1; p <= kRegressionSpans; ++p) DrawSpanRow(dc, p, regression.Span(p));
}

void AddRegressionAnalyzer(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::RegressionAnalyzer];
  screen.open = OpenRegressionAnalyzer;
  screen.paint = PaintRegressionAnalyzer;
}

}  // namespace tavimar::analyses
