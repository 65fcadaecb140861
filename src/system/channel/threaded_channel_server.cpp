/*
 * Serves the instance channel on one thread, which alone touches the connections, so they need no
 * lock. Requests and answers cross threads in two queues under one mutex, each with an event
 * descriptor that is signalled after its queue is filled. Serve puts requests in taken_ and
 * signals ready_ for Take; Answer fills answers_ and signals wake_ for the thread to pass them on.
 */
#include "system/channel/threaded_channel_server.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "system/channel/channel_socket.h"

namespace tavimar::system {
namespace {

data::FileDescriptor NewEvent() { return data::FileDescriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)); }

void Drain(const data::FileDescriptor& event) {
  // One read sets the event's whole count back to zero, however many signals came; with none
  // pending it fails at once, as the descriptor does not block.
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t read = ::read(event.Get(), &count, sizeof count);
}

// The milliseconds to wait until `deadline` (rounded up, so that the step after the wait finds
// it passed), or for ever.
int WaitMilliseconds(std::optional<ChannelConnections::Clock::time_point> deadline) {
  if (!deadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - ChannelConnections::Clock::now());
  // With 0.2 ms left this gives 1; a deadline 5 ms past gives 0, since a negative timeout would
  // make poll wait for ever.
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

ThreadedChannelServer::ThreadedChannelServer(const ChannelPlace& place, std::optional<InstanceAnswer> automatic)
    : path_(place.socket), problem_(place.problem), automatic_(automatic), ready_(NewEvent()), wake_(NewEvent()) {
  // Each early return leaves thread_ unstarted, so Listening() is false and the destructor leaves
  // the path alone.
  if (!problem_.empty()) return;
  if (!ready_.Valid() || !wake_.Valid()) {
    problem_ = "cannot serve " + path_ + ": " + data::ErrorText(errno);
    return;
  }
  ListeningSocket listening = ListenAt(path_);
  if (!listening.socket.Valid()) {
    problem_ = std::move(listening.problem);
    return;
  }
  thread_ = std::thread(&ThreadedChannelServer::Serve, this, ChannelConnections(std::move(listening.socket)));
}

ThreadedChannelServer::~ThreadedChannelServer() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  Signal(wake_);
  thread_.join();
  ::unlink(path_.c_str());
}

void ThreadedChannelServer::Signal(const data::FileDescriptor& event) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = ::write(event.Get(), &one, sizeof one);
}

std::vector<ThreadedChannelServer::Taken> ThreadedChannelServer::Take() {
  Drain(ready_);  // before the requests are taken: one that comes after signals anew
  const std::lock_guard lock(mutex_);
  return std::exchange(taken_, {});
}

void ThreadedChannelServer::Answer(Ticket ticket, InstanceAnswer answer) {
  {
    const std::lock_guard lock(mutex_);
    answers_.emplace_back(ticket, answer);
  }
  Signal(wake_);
}

void ThreadedChannelServer::Serve(ChannelConnections connections) {
  for (;;) {
    std::vector<pollfd> waits;
    for (const int descriptor : connections.Waits()) waits.push_back({descriptor, POLLIN, 0});
    waits.push_back({wake_.Get(), POLLIN, 0});
    // An interrupted poll leaves every revents at 0, so the turn goes on harmlessly.
    if (::poll(waits.data(), waits.size(), WaitMilliseconds(connections.NextDeadline())) < 0 && errno != EINTR) {
      return;
    }
    // Drained before answers_ is swapped out, so an answer queued later wakes the next poll.
    if (waits.back().revents != 0) Drain(wake_);
    std::vector<std::pair<Ticket, InstanceAnswer>> answers;
    {
      const std::lock_guard lock(mutex_);
      // Answers still queued at the end are dropped.
      if (ending_) return;
      answers.swap(answers_);
    }
    // Done outside the lock, so Take and Answer do not wait on the connections' work.
    for (const auto& [ticket, answer] : answers) connections.Answer(ticket, answer);
    std::vector<Taken> taken = connections.Step(ChannelConnections::Clock::now());
    if (taken.empty()) continue;
    if (automatic_) {
      for (const Taken& request : taken) connections.Answer(request.ticket, *automatic_);
      continue;
    }
    {
      const std::lock_guard lock(mutex_);
      for (Taken& request : taken) taken_.push_back(std::move(request));
    }
    Signal(ready_);
  }
}

}  // namespace tavimar::system
