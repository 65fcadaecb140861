// --import of a 30 000-draw file as a whole process, beside the start-up of --export of the
// built-in draws: the import may take at most 1.5 times as long. Both offscreen, with no display.
#include <fstream>
#include <string>
#include <vector>

#include "data/csv/draw_csv.h"
#include "long_history.h"
#include "support/temp_folder.h"
#include "whole_process.h"

namespace tavimar::bench {
namespace {

constexpr int kDrawCount = 30000;

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

void BM_ExportBuiltInDraws(benchmark::State& state) {
  const testing::TempFolder folder;
  const std::string dataFile = folder.Path("draws.dat");  // none: the built-in draws
  TimeRuns(state, [&] { return std::vector<std::string>{TAVIMAR5_PROGRAM, "--data", dataFile, "--export", "-"}; });
}
BENCHMARK(BM_ExportBuiltInDraws)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Two files of 30 000 draws that differ in the newest, imported in turn, so that every run
// replaces the history and saves it.
void BM_Import30000Draws(benchmark::State& state) {
  const testing::TempFolder folder;
  const data::DrawHistory first = LongStore(kDrawCount).History();
  std::vector<data::DrawRecord> draws;
  for (int j = 0; j < kDrawCount; ++j) draws.push_back(first.Archive(j));
  draws.back() = draws.back() == data::DrawRecord{{1, 2, 3, 4, 5}} ? data::DrawRecord{{6, 7, 8, 9, 10}}
                                                                   : data::DrawRecord{{1, 2, 3, 4, 5}};
  const std::vector<std::string> files = {folder.Path("first.csv"), folder.Path("second.csv")};
  WriteText(files[0], data::FormatDrawCsv(first));
  WriteText(files[1], data::FormatDrawCsv(data::DrawHistory::Replacing(first, std::move(draws))));
  const std::string dataFile = folder.Path("draws.dat");
  std::size_t run = 0;
  TimeRuns(state, [&] {
    return std::vector<std::string>{TAVIMAR5_PROGRAM, "--data", dataFile, "--import", files[run++ % 2]};
  });
}
BENCHMARK(BM_Import30000Draws)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tavimar::bench
