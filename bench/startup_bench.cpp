// Start-up of the analyser, on an empty script, beside the bare Qt window of the same shape:
// both on the offscreen platform, each run a process of its own. The times are wall times of
// whole runs; max_rss_kib is the peak memory of the last run. bench/startup.sh compares the two
// side by side.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end; returns its max RSS in KiB, or -1 when it failed.
long RunOnce(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

void StartUp(benchmark::State& state, const std::vector<std::string>& arguments) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  long maxRss = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    maxRss = RunOnce(arguments);
    const auto end = std::chrono::steady_clock::now();
    if (maxRss < 0) {
      state.SkipWithError(("cannot run " + arguments.front()).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["max_rss_kib"] = static_cast<double>(maxRss);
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
