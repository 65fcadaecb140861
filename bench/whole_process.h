#pragma once

// Programs timed as whole processes: start to exit, on the offscreen platform, with no display.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace tavimar::bench {

// Runs the program to its end; returns its max RSS in KiB, or -1 when it failed.
inline long RunOnce(std::vector<std::string> arguments) {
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

// Times whole runs of the program with the arguments that `arguments` gives for each iteration;
// the wall time of each run is the iteration's time, max_rss_kib the peak memory of the last.
inline void TimeRuns(benchmark::State& state, const std::function<std::vector<std::string>()>& arguments) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  long maxRss = 0;
  for (auto _ : state) {
    std::vector<std::string> run = arguments();
    const auto start = std::chrono::steady_clock::now();
    maxRss = RunOnce(run);
    const auto end = std::chrono::steady_clock::now();
    if (maxRss < 0) {
      state.SkipWithError(("cannot run " + run.front()).c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["max_rss_kib"] = static_cast<double>(maxRss);
}

}  // namespace tavimar::bench
