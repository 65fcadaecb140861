// The exchange format: export and import of a history of 30 000 draws.
#include <benchmark/benchmark.h>

#include <string>

#include "data/draw_csv.h"
#include "long_history.h"

namespace tavimar::data {
namespace {

constexpr int kDrawCount = 30000;

void BM_FormatDrawCsv(benchmark::State& state) {
  const DrawStore store = bench::LongStore(kDrawCount);
  for (auto _ : state) {
    const std::string csv = FormatDrawCsv(store.History());
    benchmark::DoNotOptimize(csv.data());
  }
}
BENCHMARK(BM_FormatDrawCsv)->Unit(benchmark::kMillisecond);

// Every column, so that every line's date and weekday are checked against the calendar.
void BM_ParseDrawCsv(benchmark::State& state) {
  const std::string csv = FormatDrawCsv(bench::LongStore(kDrawCount).History());
  for (auto _ : state) {
    const CsvDraws parsed = ParseDrawCsv(csv);
    if (parsed.draws.size() != kDrawCount) state.SkipWithError(parsed.error.c_str());
    benchmark::DoNotOptimize(parsed.draws.data());
  }
}
BENCHMARK(BM_ParseDrawCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavimar::data
