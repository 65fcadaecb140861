// The date-selection screens: the full paint of each, and the calendar's redraw in place after a
// step, with the built-in history and with one of 30 000 draws.
#include <benchmark/benchmark.h>

#include "dates/date_frame.h"
#include "program/composition.h"
#include "screen_paint.h"

namespace tavimar::dates {
namespace {

using shell::ViewState;

constexpr int kLongHistory = 30000;

void BM_PaintDateFrame(benchmark::State& state) {
  bench::ScreenPaint screen(static_cast<ViewState>(state.range(0)), bench::StoreOf(static_cast<int>(state.range(1))));
  screen.Open(program::Compose().catalog);
  for (auto _ : state) screen.Run(PaintDateFrame);
}
BENCHMARK(BM_PaintDateFrame)
    ->ArgNames({"view", "draws"})
    ->Args({5, 0})
    ->Args({7, 0})
    ->Args({8, 0})
    ->Args({5, kLongHistory})
    ->Args({7, kLongHistory});

// Steps through the selection as the buttons do, so that each redraw shows another draw.
void BM_RedrawCalendar(benchmark::State& state) {
  bench::ScreenPaint screen(ViewState::FrequencyChartCalendar, bench::StoreOf(static_cast<int>(state.range(0))));
  screen.Open(program::Compose().catalog);
  screen.Run(PaintDateFrame);
  data::DrawSelection& selection = screen.State().selection;
  for (auto _ : state) {
    selection.selectedDraw = selection.selectedDraw > 0 ? selection.selectedDraw - 1 : selection.selectableDraws - 1;
    screen.Run(RedrawCalendar);
  }
}
BENCHMARK(BM_RedrawCalendar)->ArgName("draws")->Arg(0)->Arg(kLongHistory);

}  // namespace
}  // namespace tavimar::dates
