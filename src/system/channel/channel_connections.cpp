/*
 * Serves a listening socket and its clients without blocking, for a loop that waits on the
 * descriptors of Waits until NextDeadline, then calls Step, and later hands each ticket it got to
 * Answer. A client without a ticket is still sending. Its whole request earns it one, which takes
 * it out of Waits and starts a second, longer deadline. It keeps its place among the kServedAtOnce
 * until Answer or that deadline removes it.
 */
#include "system/channel/channel_connections.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "system/channel/channel_socket.h"

namespace tavimar::system {

ChannelConnections::ChannelConnections(data::FileDescriptor listening) : listening_(std::move(listening)) {}

std::vector<int> ChannelConnections::Waits() const {
  std::vector<int> waits{listening_.Get()};
  for (const Client& connection : connections_) {
    if (!connection.ticket) waits.push_back(connection.socket.Get());
  }
  return waits;
}

std::optional<ChannelConnections::Clock::time_point> ChannelConnections::NextDeadline() const {
  std::optional<Clock::time_point> nearest;
  // The list is not in deadline order: a client just given its ticket has 6 s left, one accepted
  // right after it only 1 s, so each is compared.
  for (const Client& connection : connections_) {
    if (!nearest || connection.deadline < *nearest) nearest = connection.deadline;
  }
  return nearest;
}

void ChannelConnections::Accept(Clock::time_point now) {
  for (;;) {
    data::FileDescriptor socket(::accept4(listening_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!socket.Valid()) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waits any more (or the system has no room for one: the next step tries again)
    }
    // The descriptor closes as the loop body ends, so a refused peer takes no place.
    if (!PeerIsThisUser(socket.Get())) continue;
    if (connections_.size() >= kServedAtOnce) {
      SendLine(socket.Get(), AnswerWord(InstanceAnswer::Busy));
      continue;
    }
    connections_.push_back({std::move(socket), now + kRequestTime, {}, std::nullopt});
  }
}

std::optional<ServedRequest> ChannelConnections::Read(Client& connection, bool& done) {
  char piece[512];
  for (;;) {
    const ssize_t count = ::recv(connection.socket.Get(), piece, sizeof piece, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
    if (count <= 0) {
      done = true;
      return std::nullopt;
    }
    const std::string_view bytes(piece, static_cast<std::size_t>(count));
    const std::size_t end = bytes.find('\n');
    // Without a line end, `end` is npos and the whole piece is kept, for a later piece or Step to
    // continue.
    connection.line.append(bytes.substr(0, end));
    if (connection.line.size() > LongestLine()) {
      done = true;
      return std::nullopt;
    }
    if (end != bytes.npos) {
      std::optional<ServedRequest> request = RequestOf(connection.line);
      done = !request;
      return request;
    }
  }
}

std::vector<ChannelConnections::Taken> ChannelConnections::Step(Clock::time_point now) {
  // The places of those past their time go to those that come now.
  std::erase_if(connections_, [now](const Client& connection) { return now >= connection.deadline; });
  // Before the reading, so that a request already sent by a new client is taken in this same step.
  Accept(now);
  std::vector<Taken> taken;
  std::erase_if(connections_, [&](Client& connection) {
    if (connection.ticket) return false;
    bool done = false;
    if (std::optional<ServedRequest> request = Read(connection, done)) {
      connection.ticket = nextTicket_++;
      connection.deadline = now + kAnswerTime;
      taken.push_back({*connection.ticket, std::move(*request)});
      return false;
    }
    return done;
  });
  return taken;
}

void ChannelConnections::Answer(Ticket ticket, InstanceAnswer answer) {
  // Clients still sending hold no ticket and cannot match; tickets count up, so a late answer does
  // not reach a newer client.
  const auto answered = std::ranges::find(connections_, std::optional<Ticket>(ticket), &Client::ticket);
  if (answered == connections_.end()) return;
  SendLine(answered->socket.Get(), AnswerWord(answer));
  connections_.erase(answered);
}

}  // namespace tavimar::system
