// The date-selection screens: the full paint of each, and the calendar's redraw in place after a
// step, with the built-in history and with one of 30 000 draws.
#include <benchmark/benchmark.h>

#include "dates/date_frame.h"
#include "long_history.h"
#include "program/composition.h"
#include "screen_paint.h"

namespace tavimar::dates {
namespace {

using shell::ViewState;

constexpr int kLongHistory = 30000;

// The shared values as the calendar's opener leaves them.
shell::AppState Opened(ViewState view, int drawCount) {
  shell::AppState state(bench::StoreOf(drawCount));
  state.viewState = view;
  program::Compose().catalog[view].open(state);
  return state;
}

void BM_PaintDateFrame(benchmark::State& loop) {
  const auto view = static_cast<ViewState>(loop.range(0));
  shell::AppState state = Opened(view, static_cast<int>(loop.range(1)));
  bench::PaintScreen(loop, state, view, PaintDateFrame);
}
BENCHMARK(BM_PaintDateFrame)
    ->ArgNames({"view", "draws"})
    ->Args({5, 0})
    ->Args({7, 0})
    ->Args({8, 0})
    ->Args({5, kLongHistory})
    ->Args({7, kLongHistory});

// Each redraw follows a step back, as after "1 Draw Back", so that it shows another draw.
void BM_RedrawCalendar(benchmark::State& loop) {
  const ViewState view = ViewState::FrequencyChartCalendar;
  shell::AppState state = Opened(view, static_cast<int>(loop.range(0)));
  data::DrawSelection& selection = state.selection;
  bench::PaintScreen(loop, state, view, [&selection](shell::PaintContext& context) {
    selection.selectedDraw = selection.selectedDraw > 0 ? selection.selectedDraw - 1 : selection.selectableDraws - 1;
    RedrawCalendar(context);
  });
}
BENCHMARK(BM_RedrawCalendar)->ArgName("draws")->Arg(0)->Arg(kLongHistory);

}  // namespace
}  // namespace tavimar::dates
