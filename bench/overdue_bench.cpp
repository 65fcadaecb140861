// The 'OVERDUE' Chart: a full paint, and the ratings behind it.
#include <benchmark/benchmark.h>

#include "analyses/overdue_chart.h"
#include "analyses/overdue_ratings.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintOverdueChart(benchmark::State& state) {
  bench::PaintRepeatedly(state, shell::ViewState::OverdueChart, OpenOverdueChart, PaintOverdueChart);
}
BENCHMARK(BM_PaintOverdueChart);

void BM_ComputeOverdueRatings(benchmark::State& state) {
  const data::DrawStore store(data::BuiltInHistory());
  for (auto _ : state) {
    const OverdueRatings ratings = ComputeOverdueRatings(store);
    benchmark::DoNotOptimize(ratings.heights.data());
  }
}
BENCHMARK(BM_ComputeOverdueRatings);

}  // namespace
}  // namespace tavimar::analyses
