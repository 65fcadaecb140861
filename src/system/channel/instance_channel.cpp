#include "system/channel/instance_channel.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "system/channel/channel_socket.h"

namespace tavimar::system {
namespace {

using Clock = std::chrono::steady_clock;

// How long a copy that asks waits for its connection and its answer: a copy with windows answers
// at once, but one asked about a file reads it first.
constexpr Clock::duration kConnectTime = std::chrono::seconds(3);
constexpr Clock::duration AnswerTime(InstanceRequest request) {
  return request == InstanceRequest::Open ? ChannelConnections::kAnswerTime : std::chrono::seconds(3);
}

// The first line that comes by `deadline`, without its line end.
std::optional<std::string> ReadLineBy(int socket, Clock::time_point deadline) {
  std::string line;
  char piece[64];
  while (line.size() < LongestLine()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wait{socket, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    const ssize_t count = ::recv(socket, piece, sizeof piece, MSG_DONTWAIT);
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (count <= 0) return std::nullopt;
    const std::string_view bytes(piece, static_cast<std::size_t>(count));
    const std::size_t end = bytes.find('\n');
    line.append(bytes.substr(0, end));
    if (end != bytes.npos) return line;
  }
  return std::nullopt;
}

}  // namespace

BusyInstance::BusyInstance(const std::string& dataFile)
    : server_(InstanceChannelPlace(dataFile, ChannelFoldersOfEnvironment(), true), InstanceAnswer::Importing) {}

AskedInstance AskRunningInstance(const ChannelPlace& place, InstanceRequest request, std::string_view activationToken,
                                 const std::string& file) {
  std::string absoluteFile;
  if (request == InstanceRequest::Open) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) return {std::nullopt, "cannot tell where " + file + " is: " + error.message()};
    if (!IsHandedPath(absolute.native())) return {std::nullopt, "the name " + file + " cannot be handed over"};
    absoluteFile = absolute.native();
  }
  if (!place.problem.empty()) return {std::nullopt, place.problem};
  const Clock::time_point start = Clock::now();
  const Connection connection = ConnectTo(place.socket, start + kConnectTime);
  if (!connection.socket.Valid()) return {std::nullopt, connection.problem};
  const int socket = connection.socket.Get();
  if (!PeerIsThisUser(socket)) return {std::nullopt, place.socket + " is not this user's"};
  // The request is far shorter than an empty socket's room: it goes at once, unless the copy has
  // answered before it came (that it is busy) and closed the connection.
  const bool sent = SendLine(socket, RequestLine(request, activationToken, absoluteFile));
  const std::optional<std::string> line = ReadLineBy(socket, Clock::now() + AnswerTime(request));
  if (const std::optional<InstanceAnswer> answer = line ? AnswerOf(*line) : std::nullopt) return {answer, {}};
  return {std::nullopt, (sent ? "no answer through " : "cannot ask through ") + place.socket};
}

}  // namespace tavimar::system
