// The exchange format: export and import of a history of 30 000 draws.
#include <benchmark/benchmark.h>

#include <string>

#include "data/csv/draw_csv.h"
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

// The same draws as a spreadsheet under a European locale saves them: semicolons, dates as
// 04.10.1991, every field quoted, CR LF.
void BM_ParseSpreadsheetCsv(benchmark::State& state) {
  const std::string exported = FormatDrawCsv(bench::LongStore(kDrawCount).History());
  std::string csv = "\"";
  for (std::size_t i = 0; i < exported.size(); ++i) {
    const char c = exported[i];
    if (c == ',') {
      csv += "\";\"";
    } else if (c == '\n') {
      csv += i + 1 < exported.size() ? "\"\r\n\"" : "\"\r\n";
    } else if (c >= '0' && c <= '9' && i + 10 <= exported.size() && exported[i + 4] == '-' && exported[i + 7] == '-') {
      // 1991-10-04 as 04.10.1991
      csv += exported.substr(i + 8, 2) + "." + exported.substr(i + 5, 2) + "." + exported.substr(i, 4);
      i += 9;
    } else {
      csv += c;
    }
  }
  for (auto _ : state) {
    const CsvDraws parsed = ParseDrawCsv(csv);
    if (parsed.draws.size() != kDrawCount) state.SkipWithError(parsed.error.c_str());
    benchmark::DoNotOptimize(parsed.draws.data());
  }
}
BENCHMARK(BM_ParseSpreadsheetCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavimar::data
