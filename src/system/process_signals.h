#pragma once

#include <csignal>
#include <functional>

namespace tavimar::system {

// The signals the program answers: SIGTERM and SIGHUP end it at once. The handlers, in place from
// construction, only note the signal in a pipe; an event loop waits on ReadEnd() and then
// Dispatch()es what came. A call that waits returns at a signal (EINTR) rather than going on
// waiting.
class ProcessSignals {
 public:
  ProcessSignals();
  ~ProcessSignals();  // the default handlers again
  ProcessSignals(const ProcessSignals&) = delete;
  ProcessSignals& operator=(const ProcessSignals&) = delete;

  // The pipe's end to wait on; -1 when it could not be made (then no signal is answered).
  int ReadEnd() const { return pipe_[0]; }
  // Calls onEnd for each signal noted since the last call.
  void Dispatch(const std::function<void()>& onEnd) const;

  // Whether SIGTERM or SIGHUP has come: a loop that a signal interrupted (EINTR) asks this
  // before it tries again, and gives up when the program is to end.
  static bool EndRequested();

 private:
  int pipe_[2] = {-1, -1};
};

}  // namespace tavimar::system
