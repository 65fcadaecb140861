// --report and --check over the built-in history (0) and a long one of 30 000 draws: the
// figures, and the figures with their output in each format.
#include <benchmark/benchmark.h>

#include "long_history.h"
#include "report/number_check.h"
#include "report/output.h"
#include "report/report.h"
#include "support/draw_records.h"

namespace tavimar::report {
namespace {

constexpr int kLongHistory = 30000;

void BM_ComputeReport(benchmark::State& state) {
  const data::DrawStore store = bench::StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const Report report = ComputeReport(store);
    benchmark::DoNotOptimize(report.draws);
  }
}
BENCHMARK(BM_ComputeReport)->Arg(0)->Arg(kLongHistory)->Unit(benchmark::kMicrosecond);

// What `--report --format F` does once the history is read.
void BM_Report(benchmark::State& state) {
  const data::DrawStore store = bench::StoreOf(kLongHistory);
  const auto format = static_cast<Format>(state.range(0));
  for (auto _ : state) {
    const std::string output = FormatReport(ComputeReport(store), format);
    benchmark::DoNotOptimize(output.data());
  }
}
BENCHMARK(BM_Report)
    ->Arg(static_cast<int>(Format::Text))
    ->Arg(static_cast<int>(Format::Csv))
    ->Arg(static_cast<int>(Format::Json))
    ->Unit(benchmark::kMicrosecond);

void BM_CheckNumbers(benchmark::State& state) {
  const data::DrawStore store = bench::StoreOf(static_cast<int>(state.range(0)));
  const data::DrawRecord numbers = testing::Numbers(3, 9, 17, 22, 30);
  for (auto _ : state) {
    const NumberCheck check = CheckNumbers(store, numbers);
    benchmark::DoNotOptimize(check.hits.data());
  }
}
BENCHMARK(BM_CheckNumbers)->Arg(0)->Arg(kLongHistory)->Unit(benchmark::kMicrosecond);

// What `--check LIST --format F` does once the history is read.
void BM_Check(benchmark::State& state) {
  const data::DrawStore store = bench::StoreOf(kLongHistory);
  const data::DrawRecord numbers = testing::Numbers(3, 9, 17, 22, 30);
  const auto format = static_cast<Format>(state.range(0));
  for (auto _ : state) {
    const std::string output = FormatCheck(CheckNumbers(store, numbers), format);
    benchmark::DoNotOptimize(output.data());
  }
}
BENCHMARK(BM_Check)
    ->Arg(static_cast<int>(Format::Text))
    ->Arg(static_cast<int>(Format::Csv))
    ->Arg(static_cast<int>(Format::Json))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavimar::report
