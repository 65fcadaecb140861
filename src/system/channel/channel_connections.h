#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/files/file_descriptor.h"
#include "system/channel/instance_protocol.h"

namespace tavimar::system {

// The connections of the instance channel, served without ever waiting: each step takes what the
// sockets hold at that moment, so that a copy that writes its request slowly, or never, holds up
// nothing. At most kServedAtOnce connections are served; one more is answered Busy at once and
// closed. A request must come whole within kRequestTime of its connection, and its answer is
// waited for kAnswerTime; a connection past its time is closed without a word.
class ChannelConnections {
 public:
  using Clock = std::chrono::steady_clock;
  using Ticket = std::uint64_t;
  static constexpr std::size_t kServedAtOnce = 4;
  static constexpr Clock::duration kRequestTime = std::chrono::seconds(1);
  // A copy asked about a file reads it before it answers.
  static constexpr Clock::duration kAnswerTime = std::chrono::seconds(kHandedFileSeconds + 1);

  // A request that came whole, to be answered by its ticket.
  struct Taken {
    Ticket ticket = 0;
    ServedRequest request;
  };

  // `listening`: a listening socket that does not block.
  explicit ChannelConnections(data::FileDescriptor listening);

  // What to wait for before the next step: the descriptors to be read (the listening socket and
  // the connections whose request has not come whole yet), and the nearest deadline, if any.
  std::vector<int> Waits() const;
  std::optional<Clock::time_point> NextDeadline() const;
  // Takes the connections that came, reads what they sent, and closes those that are done (a
  // line that asks nothing, a connection closed early) or past their time: the requests that
  // came whole.
  std::vector<Taken> Step(Clock::time_point now);
  // Answers the request of `ticket` and closes its connection; nothing when it is closed already.
  void Answer(Ticket ticket, InstanceAnswer answer);
  // The connections being served: being read, or waiting for their answer.
  std::size_t Served() const { return connections_.size(); }

 private:
  struct Client {
    data::FileDescriptor socket;
    Clock::time_point deadline;
    std::string line;
    std::optional<Ticket> ticket;  // once the request came whole: waiting for its answer
  };

  void Accept(Clock::time_point now);
  // Reads what `connection` holds; its request, once whole. `done` when it is to be closed.
  std::optional<ServedRequest> Read(Client& connection, bool& done);

  data::FileDescriptor listening_;
  std::vector<Client> connections_;
  Ticket nextTicket_ = 1;
};

}  // namespace tavimar::system
