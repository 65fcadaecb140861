#include "system/process_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tavimar::system {
namespace {

constexpr int kAnswered[] = {SIGTERM, SIGHUP};

// A signal handler can reach nothing but globals; the pipe is set once, before the handlers are.
volatile std::sig_atomic_t signalPipe = -1;
volatile std::sig_atomic_t endRequested = 0;

void OnSignal(int number) {
  const int saved = errno;
  endRequested = 1;
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
  errno = saved;
}

// Without SA_RESTART: a call that waits (a write to a pipe nobody empties, say) returns at a
// signal, so that the program can see that it is to end.
void Handle(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

ProcessSignals::ProcessSignals() {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipe = pipe_[1];
  for (const int number : kAnswered) Handle(number, OnSignal);
}

bool ProcessSignals::EndRequested() { return endRequested != 0; }

ProcessSignals::~ProcessSignals() {
  if (pipe_[0] < 0) return;
  for (const int number : kAnswered) Handle(number, SIG_DFL);
  signalPipe = -1;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void ProcessSignals::Dispatch(const std::function<void()>& onEnd) const {
  unsigned char number = 0;
  while (::read(pipe_[0], &number, 1) == 1) onEnd();
}

}  // namespace tavimar::system
