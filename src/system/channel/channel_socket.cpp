#include "system/channel/channel_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "data/files/path.h"

namespace tavimar::system {
namespace {

// How many copies may wait to be accepted: the server accepts at once, to answer or refuse.
constexpr int kBacklog = 64;

// A socket's address. A path too long for an address (a runtime or temporary folder of a long
// name) is reached through the entry of its open folder in /proc, which is short.
struct SocketAddress {
  explicit SocketAddress(const std::string& path) {
    address.sun_family = AF_UNIX;
    std::string reached = path;
    if (path.size() >= sizeof address.sun_path) {
      const data::Path named(path);
      folder = data::FileDescriptor(::open(named.Folder().Text().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (!folder.Valid()) return;
      reached = data::Path("/proc/self/fd/" + std::to_string(folder.Get())).Joined(named.Name()).Text();
    }
    usable = reached.size() < sizeof address.sun_path;
    if (usable) std::memcpy(address.sun_path, reached.c_str(), reached.size() + 1);
  }
  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&address); }

  sockaddr_un address{};
  data::FileDescriptor folder{-1};
  bool usable = false;
};

data::FileDescriptor NewSocket() {
  return data::FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// Whether a program listens on the socket at `address`.
bool SomeoneListens(const SocketAddress& address) {
  const data::FileDescriptor probe = NewSocket();
  if (!probe.Valid()) return false;
  const int connected = ::connect(probe.Get(), address.Get(), sizeof address.address);
  return connected == 0 || errno == EAGAIN || errno == EINPROGRESS;
}

}  // namespace

bool PeerIsThisUser(int socket) {
  ucred peer{};
  socklen_t length = sizeof peer;
  return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

bool SendLine(int socket, std::string_view text) {
  const std::string line = std::string(text) + "\n";
  return ::send(socket, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(line.size());
}

ListeningSocket ListenAt(const std::string& path) {
  const SocketAddress address(path);
  if (!address.usable) return {data::FileDescriptor(-1), "cannot reach the folder of " + path};
  // The copy that holds the lock is the only one that listens: a socket of this user's under the
  // name that nobody listens on is left by one that crashed.
  if (struct stat status{}; ::lstat(path.c_str(), &status) == 0) {
    if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid() || SomeoneListens(address)) {
      return {data::FileDescriptor(-1), path + " is in the way"};
    }
    ::unlink(path.c_str());
  }
  data::FileDescriptor listening = NewSocket();
  if (!listening.Valid() || ::bind(listening.Get(), address.Get(), sizeof address.address) != 0) {
    return {data::FileDescriptor(-1), "cannot make " + path + ": " + data::ErrorText(errno)};
  }
  // Only this user may connect; the copies check who is at the other end all the same.
  if (::chmod(path.c_str(), 0600) != 0 || ::listen(listening.Get(), kBacklog) != 0) {
    const int error = errno;
    ::unlink(path.c_str());
    return {data::FileDescriptor(-1), "cannot make " + path + ": " + data::ErrorText(error)};
  }
  return {std::move(listening), {}};
}

Connection ConnectTo(const std::string& path, std::chrono::steady_clock::time_point deadline) {
  const SocketAddress address(path);
  data::FileDescriptor connection = NewSocket();
  if (!address.usable || !connection.Valid()) return {data::FileDescriptor(-1), "cannot reach " + path};
  // A local socket connects at once or not at all; a full queue of connections to be accepted
  // (EAGAIN) empties as soon as its copy takes them.
  while (::connect(connection.Get(), address.Get(), sizeof address.address) != 0) {
    const int error = errno;
    if ((error != EAGAIN && error != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      return {data::FileDescriptor(-1), "cannot reach " + path + ": " + data::ErrorText(error)};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return {std::move(connection), {}};
}

}  // namespace tavimar::system
