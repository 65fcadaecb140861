/*
 * Paints the Trend Graph screen from the application state: a framed box, the captions with the
 * tested number and the dates covered, then a grid and the curve over it. The same selection goes
 * to TrendSpanOf for the captions and to TrendCurve for the points, so both speak of the same
 * draws. Nothing is kept between two paints.
 */
#include "analyses/trend_graph.h"

#include <string>

#include "analyses/trend_curve.h"
#include "data/date_texts.h"
#include "shell/decimal_text.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;
using shell::TextAt;

// The zero line, and nine grid lines 18 pixels apart above and below it.
constexpr int kZeroY = kCurveStart.y;
constexpr int kGridStep = 18;
constexpr int kGridLines = 9;

// Screen y grows downward, so the plus lines subtract from kZeroY. Labels start 8 pixels above
// their line: for k = 1 the upper line is at 202 and its label at 194.
void DrawGrid(gdi::DeviceContext& dc) {
  shell::DrawLine(dc, 10, kZeroY, 610, kZeroY, gdi::PenStyle::Solid, 1, palette::Blue);
  TextAt(dc, 624, 212, "0");
  for (int k = 1; k <= kGridLines; ++k) {
    shell::DrawLine(dc, 8, kZeroY + kGridStep * k, 610, kZeroY + kGridStep * k, gdi::PenStyle::Dot, 1, palette::Yellow);
    shell::DrawLine(dc, 8, kZeroY - kGridStep * k, 610, kZeroY - kGridStep * k, gdi::PenStyle::Dot, 1, palette::Yellow);
    const std::string digit = std::to_string(k);
    TextAt(dc, 613, 212 - kGridStep * k, "+ " + digit);
    TextAt(dc, 616, 212 + kGridStep * k, "- " + digit);
  }
}

// Each LineTo goes on from where the last one ended, so the MoveTo must come first.
void DrawCurve(gdi::DeviceContext& dc, const std::vector<gdi::Point>& points) {
  dc.MoveTo(kCurveStart.x, kCurveStart.y);
  const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, 4, palette::Red});
  for (const gdi::Point& point : points) dc.LineTo(point.x, point.y);
}

}  // namespace

void PaintTrendGraph(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  const shell::AppState& state = context.state;
  const data::DrawSelection& selection = state.selection;
  dc.SetBkColor(palette::LightGray);
  shell::FillBox(dc, 1, 1, 637, 439, 3, palette::Red);

  dc.SetTextColor(palette::Navy);
  TextAt(dc, 486, 5, "Tested Number:");
  TextAt(dc, 94, 5, "From:");
  TextAt(dc, 111, 21, "To:");

  const TrendSpan span = TrendSpanOf(selection.selectedDraw, selection.selectableDraws);
  dc.SetTextColor(palette::Purple);
  TextAt(dc, 10, 5, DrawCountCaption(span.span));
  TextAt(dc, 140, 5, state.dateText);
  TextAt(dc, 140, 21, data::LongDate(data::DrawDateOf(span.lastDraw), data::LongDateForm::Wide));

  // DrawGrid sets no text color itself, so its labels take this blue too.
  dc.SetTextColor(palette::Blue);
  TextAt(dc, 610, 5, shell::RightAligned(state.testedNumber, 2));
  DrawGrid(dc);
  DrawCurve(dc, TrendCurve(state.store, selection.selectedDraw, selection.selectableDraws, state.testedNumber));
}

// The screen only paints, so the handler table is left as it is.
void AddTrendGraph(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  catalog[shell::ViewState::TrendGraph].paint = PaintTrendGraph;
}

}  // namespace tavimar::analyses
