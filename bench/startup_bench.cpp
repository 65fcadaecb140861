// Start-up of the analyser, on an empty script, beside the bare Qt window of the same shape:
// both on the offscreen platform, each run a process of its own. The times are wall times of
// whole runs; max_rss_kib is the peak memory of the last run. bench/startup.sh compares the two
// side by side.
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "whole_process.h"

namespace {

void StartUp(benchmark::State& state, const std::vector<std::string>& arguments) {
  tavimar::bench::TimeRuns(state, [&arguments] { return arguments; });
}

void BM_StartUpAnalyser(benchmark::State& state) {
  char folder[] = "/tmp/tavimar5-startup-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("cannot make a folder for the draw history");
    return;
  }
  StartUp(state, {TAVIMAR5_PROGRAM, "--data", std::string(folder) + "/draws.dat", "--script", "/dev/null"});
  rmdir(folder);
}
BENCHMARK(BM_StartUpAnalyser)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartUpBareWindow(benchmark::State& state) { StartUp(state, {BARE_WINDOW_PROGRAM}); }
BENCHMARK(BM_StartUpBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
