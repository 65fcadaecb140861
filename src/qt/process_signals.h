#pragma once

#include <QCoreApplication>
#include <csignal>
#include <functional>

namespace tavimar::qt {

// The signal with which a second copy asks the running one to bring its windows to the front.
inline constexpr int kFrontSignal = SIGUSR1;

// The signals the program answers, turned into calls on the event loop: SIGTERM and SIGHUP end
// it at once (the caller's onEnd), kFrontSignal brings its windows to the front. The
// handlers are in place from construction; a signal that comes before Listen waits for it.
// A call that waits returns at a signal (EINTR) rather than going on waiting.
class ProcessSignals {
 public:
  ProcessSignals();
  ~ProcessSignals();  // the default handlers again
  ProcessSignals(const ProcessSignals&) = delete;
  ProcessSignals& operator=(const ProcessSignals&) = delete;

  // The calls go on while `app` lives.
  void Listen(QCoreApplication& app, std::function<void()> onEnd, std::function<void()> onFront);

  // Whether SIGTERM or SIGHUP has come: a loop that a signal interrupted (EINTR) asks this
  // before it tries again, and gives up when the program is to end.
  static bool EndRequested();

 private:
  void Dispatch() const;

  int pipe_[2] = {-1, -1};
  std::function<void()> onEnd_;
  std::function<void()> onFront_;
};

}  // namespace tavimar::qt
