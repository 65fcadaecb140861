// Start-up's data work and the calendar conversions that every calendar redraw runs.
#include <benchmark/benchmark.h>

#include "data/built_in_history.h"
#include "data/date_texts.h"
#include "data/draw_store.h"

namespace tavimar::data {
namespace {

void BM_BuildStoreFromBuiltInBlock(benchmark::State& state) {
  for (auto _ : state) {
    DrawStore store(BuiltInHistory());
    benchmark::DoNotOptimize(store.Recent(208));
  }
}
BENCHMARK(BM_BuildStoreFromBuiltInBlock);

void BM_DateTextsOfEveryDraw(benchmark::State& state) {
  for (auto _ : state) {
    for (int j = 0; j <= 872; ++j) {
      const std::string text = DateText(DrawDateOf(j));
      benchmark::DoNotOptimize(DateCountText(text, j));
    }
  }
}
BENCHMARK(BM_DateTextsOfEveryDraw);

}  // namespace
}  // namespace tavimar::data
