#include "system/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tavimar::system {
namespace {

// How long either end waits for the other's line: a copy that shows windows answers at once.
constexpr int kAnswerMilliseconds = 3000;
// Activation tokens are short printable words.
constexpr std::size_t kLongestToken = 255;
// The longest line either end writes: a request with its token and a path.
constexpr std::size_t kLongestLine = 16 + kLongestToken + PATH_MAX;
// Stands for the token of a copy that has none, where a path follows.
constexpr std::string_view kNoToken = "-";

// A socket's address. A path too long for an address is reached through the entry of its open
// folder in /proc, which is short.
struct SocketAddress {
  explicit SocketAddress(const std::string& path) {
    address.sun_family = AF_UNIX;
    std::string reached = path;
    if (path.size() >= sizeof address.sun_path) {
      const std::size_t slash = path.find_last_of('/');
      folder = data::FileDescriptor(::open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (!folder.Valid()) return;
      reached = "/proc/self/fd/" + std::to_string(folder.Get()) + path.substr(slash);
    }
    usable = reached.size() < sizeof address.sun_path;
    if (usable) std::memcpy(address.sun_path, reached.c_str(), reached.size() + 1);
  }
  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }

  sockaddr_un address{};
  data::FileDescriptor folder{-1};
  bool usable = false;
};

// Whether the process at the other end of `socket` is this user's.
bool PeerIsThisUser(int socket) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// The first line the other end writes, without its line end; none when it writes none in time.
std::optional<std::string> ReadLine(int socket) {
  std::string line;
  char c = 0;
  while (line.size() < kLongestLine) {
    pollfd wait{socket, POLLIN, 0};
    if (::poll(&wait, 1, kAnswerMilliseconds) <= 0) return std::nullopt;
    const ssize_t count = ::recv(socket, &c, 1, 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    if (c == '\n') return line;
    line += c;
  }
  return std::nullopt;
}

bool WriteLine(int socket, std::string_view text) {
  const std::string line = std::string(text) + "\n";
  return ::send(socket, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
}

constexpr std::string_view NameOf(InstanceRequest request) {
  switch (request) {
    case InstanceRequest::Front:
      return "front";
    case InstanceRequest::Open:
      return "open";
    case InstanceRequest::Check:
      break;
  }
  return "check";
}
constexpr std::string_view NameOf(InstanceAnswer answer) { return answer == InstanceAnswer::Shown ? "shown" : "busy"; }

bool IsToken(std::string_view token) {
  if (token.empty() || token == kNoToken || token.size() > kLongestToken) return false;
  for (const char c : token) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// A path the other end may be handed: absolute, and one line.
bool IsHandedPath(std::string_view path) {
  return path.starts_with('/') && path.size() < PATH_MAX &&
         path.find_first_of(std::string_view("\n\0", 2)) == path.npos;
}

// "check", "front", "front TOKEN" or "open TOKEN-or-'-' PATH".
std::optional<ServedRequest> RequestOf(std::string_view line) {
  if (line == NameOf(InstanceRequest::Check)) return ServedRequest{InstanceRequest::Check, {}, {}};
  const std::string_view name = line.substr(0, line.find(' '));
  const std::string_view rest = name.size() < line.size() ? line.substr(name.size() + 1) : std::string_view();
  const auto tokenOf = [](std::string_view token) { return IsToken(token) ? std::string(token) : std::string(); };
  if (name == NameOf(InstanceRequest::Front)) {
    return ServedRequest{InstanceRequest::Front, tokenOf(rest), {}};
  }
  if (name != NameOf(InstanceRequest::Open)) return std::nullopt;
  const std::size_t space = rest.find(' ');
  if (space == rest.npos || !IsHandedPath(rest.substr(space + 1))) return std::nullopt;
  return ServedRequest{InstanceRequest::Open, tokenOf(rest.substr(0, space)), std::string(rest.substr(space + 1))};
}

}  // namespace

std::string InstanceSocketPathOf(const std::string& dataFile) { return dataFile + ".socket"; }

InstanceServer::InstanceServer(const std::string& dataFile) : path_(InstanceSocketPathOf(dataFile)) {
  // The copy that holds the lock is the only one that listens: a socket of this user's under the
  // name is left by one that crashed. Anything else there is not the program's to remove.
  if (struct stat status{}; ::lstat(path_.c_str(), &status) == 0) {
    if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid()) {
      problem_ = path_ + " is in the way";
      return;
    }
    ::unlink(path_.c_str());
  }
  const SocketAddress address(path_);
  if (!address.usable) {
    problem_ = "the name " + path_ + " is too long for a socket";
    return;
  }
  data::FileDescriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!listening.Valid() || ::bind(listening.Get(), address.Get(), sizeof address.address) != 0) {
    problem_ = "cannot make " + path_ + ": " + data::ErrorText(errno);
    return;
  }
  // Only this user may connect; the copies check who is at the other end all the same.
  if (::chmod(path_.c_str(), 0600) != 0 || ::listen(listening.Get(), 8) != 0) {
    problem_ = "cannot make " + path_ + ": " + data::ErrorText(errno);
    ::unlink(path_.c_str());
    return;
  }
  listening_ = std::move(listening);
}

InstanceServer::~InstanceServer() {
  if (listening_.Valid()) ::unlink(path_.c_str());
}

std::optional<ServedRequest> InstanceServer::Serve(InstanceAnswer answer) {
  if (!listening_.Valid()) return std::nullopt;
  const data::FileDescriptor connection(::accept4(listening_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
  if (!connection.Valid() || !PeerIsThisUser(connection.Get())) return std::nullopt;
  const std::optional<std::string> line = ReadLine(connection.Get());
  std::optional<ServedRequest> request = line ? RequestOf(*line) : std::nullopt;
  if (request) WriteLine(connection.Get(), NameOf(answer));
  return request;
}

BusyInstance::BusyInstance(const std::string& dataFile) : server_(dataFile) {
  if (!server_.Listening() || ::pipe2(wake_, O_CLOEXEC) != 0) return;
  answering_ = std::thread([this] {
    for (;;) {
      pollfd waits[2] = {{server_.Descriptor(), POLLIN, 0}, {wake_[0], POLLIN, 0}};
      if (::poll(waits, 2, -1) < 0 && errno != EINTR) return;
      if (waits[1].revents != 0) return;
      if (waits[0].revents != 0) server_.Serve(InstanceAnswer::Busy);
    }
  });
}

BusyInstance::~BusyInstance() {
  if (answering_.joinable()) {
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
    answering_.join();
  }
  for (const int fd : wake_) {
    if (fd >= 0) ::close(fd);
  }
}

AskedInstance AskRunningInstance(const std::string& dataFile, InstanceRequest request, std::string_view activationToken,
                                 const std::string& file) {
  const std::string path = InstanceSocketPathOf(dataFile);
  std::string line(NameOf(request));
  const std::string_view token = IsToken(activationToken) ? activationToken : std::string_view();
  if (request == InstanceRequest::Open) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) return {std::nullopt, "cannot tell where " + file + " is: " + error.message()};
    if (!IsHandedPath(absolute.native())) return {std::nullopt, "the name " + file + " cannot be handed over"};
    line += " " + std::string(token.empty() ? kNoToken : token) + " " + absolute.native();
  } else if (request == InstanceRequest::Front && !token.empty()) {
    line += " " + std::string(token);
  }
  const SocketAddress address(path);
  const data::FileDescriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!address.usable || !connection.Valid()) return {std::nullopt, "cannot reach " + path};
  if (::connect(connection.Get(), address.Get(), sizeof address.address) != 0) {
    return {std::nullopt, "cannot reach " + path + ": " + data::ErrorText(errno)};
  }
  if (!PeerIsThisUser(connection.Get())) return {std::nullopt, path + " is not this user's"};
  if (!WriteLine(connection.Get(), line)) return {std::nullopt, "cannot ask through " + path};
  const std::optional<std::string> answer = ReadLine(connection.Get());
  if (answer == NameOf(InstanceAnswer::Shown)) return {InstanceAnswer::Shown, {}};
  if (answer == NameOf(InstanceAnswer::Busy)) return {InstanceAnswer::Busy, {}};
  return {std::nullopt, "no answer through " + path};
}

}  // namespace tavimar::system
