// The instance channel's answer times, from a running copy of the program (offscreen, with a
// script on a pipe that stays open): a copy that starts asks it to come to the front while ten
// slow copies hold connections, and fifty copies ask at once. Counters: the median and the
// longest answer in milliseconds, and how many answers said "busy".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "system/channel/instance_channel.h"

extern char** environ;

namespace tavimar::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A copy of the program with windows (offscreen), whose script never ends while it lives.
class RunningCopy {
 public:
  RunningCopy() : runtime_(folder_.Path("run")) {
    std::filesystem::create_directory(runtime_);
    ::chmod(runtime_.c_str(), 0700);
    const std::string dataFile = folder_.Path("draws.dat");
    place_ = system::InstanceChannelPlace(dataFile, {runtime_, "/tmp", ::geteuid()}, false);
    int script[2];
    if (::pipe2(script, O_CLOEXEC) != 0) return;
    script_ = script[1];
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime_};
    for (char** variable = environ; *variable != nullptr; ++variable) {
      const std::string_view text(*variable);
      if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("XDG_RUNTIME_DIR=") &&
          !text.starts_with("DISPLAY=") && !text.starts_with("WAYLAND_DISPLAY=")) {
        environment.emplace_back(text);
      }
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> arguments = {TAVIMAR5_PROGRAM, "--data", dataFile, "--script", "-"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(script[0]);
    // Up once it answers.
    for (int i = 0; i < 3000 && !Answers(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~RunningCopy() {
    ::close(script_);  // the script ends, and the program with it
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  const system::ChannelPlace& Place() const { return place_; }
  bool Answers() const { return system::AskRunningInstance(place_, system::InstanceRequest::Check).answer.has_value(); }

 private:
  testing::TempFolder folder_;
  std::string runtime_;
  system::ChannelPlace place_;
  int script_ = -1;
  pid_t pid_ = -1;
};

// A copy that writes "front" a byte every 2.5 s, never ending the line; where `again` is set, it
// connects again whenever it is dropped.
class SlowClient {
 public:
  SlowClient(const std::string& socket, bool again)
      : thread_([this, socket, again] {
          for (bool first = true; !stop_ && (first || again); first = false) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
              const std::string request = "front";
              for (std::size_t i = 0; !stop_ && ::send(fd, &request[i % request.size()], 1, MSG_NOSIGNAL) == 1; ++i) {
                Pause(2500);
              }
            }
            ::close(fd);
            Pause(10);
          }
        }) {}
  ~SlowClient() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Pause(int milliseconds) const {
    for (int waited = 0; waited < milliseconds && !stop_; waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

struct Asked {
  double milliseconds = 0;
  bool busy = false;
  bool answered = false;
};

Asked AskFront(const system::ChannelPlace& place) {
  const Clock::time_point start = Clock::now();
  const system::AskedInstance asked = system::AskRunningInstance(place, system::InstanceRequest::Front);
  return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
          asked.answer == system::InstanceAnswer::Busy, asked.answer.has_value()};
}

void Report(benchmark::State& state, std::vector<Asked> asked) {
  std::ranges::sort(asked, {}, &Asked::milliseconds);
  if (asked.empty()) return;
  state.counters["median_ms"] = asked[asked.size() / 2].milliseconds;
  state.counters["max_ms"] = asked.back().milliseconds;
  state.counters["busy"] = static_cast<double>(std::ranges::count_if(asked, &Asked::busy));
  state.counters["unanswered"] =
      static_cast<double>(std::ranges::count_if(asked, [](const Asked& a) { return !a.answered; }));
  state.counters["asked"] = static_cast<double>(asked.size());
}

// Arg 0: the slow copies connect once (and are dropped after their second); 1: they connect
// again at once, holding every place that is served.
void BM_AnswerWithTenSlowClients(benchmark::State& state) {
  const RunningCopy copy;
  std::vector<std::unique_ptr<SlowClient>> slow;
  for (int i = 0; i < 10; ++i) slow.push_back(std::make_unique<SlowClient>(copy.Place().socket, state.range(0) != 0));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // all of them connected
  std::vector<Asked> asked;
  for (auto _ : state) {
    asked.push_back(AskFront(copy.Place()));
    state.SetIterationTime(asked.back().milliseconds / 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));  // 200 asks over two seconds and more
  }
  Report(state, std::move(asked));
}
BENCHMARK(BM_AnswerWithTenSlowClients)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_FiftyRequestsAtOnce(benchmark::State& state) {
  const RunningCopy copy;
  std::vector<Asked> asked;
  for (auto _ : state) {
    std::vector<Asked> round(50);
    std::vector<std::thread> askers;
    std::atomic<bool> go = false;
    for (Asked& one : round) {
      askers.emplace_back([&] {
        while (!go) std::this_thread::yield();
        one = AskFront(copy.Place());
      });
    }
    const Clock::time_point start = Clock::now();
    go = true;
    for (std::thread& asker : askers) asker.join();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    asked.insert(asked.end(), round.begin(), round.end());
  }
  Report(state, std::move(asked));
}
BENCHMARK(BM_FiftyRequestsAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tavimar::bench
