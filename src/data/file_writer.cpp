#include "data/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "data/file_descriptor.h"
#include "data/file_reader.h"

namespace tavimar::data {
namespace {

// Why a write that a termination request cut short ended.
constexpr const char* kAskedToEnd = "the program was asked to end";

WriteOutcome Failure(const std::string& destination, std::string cause) {
  WriteOutcome outcome{false, {}, std::move(cause)};
  outcome.reason = WriteFailureText(destination, outcome);
  return outcome;
}

// How often a write that waits for a slow reader looks whether it is to give up.
constexpr int kGiveUpLookMilliseconds = 50;

// Writes everything into `fd` as it is, waiting while the reader is slow. The wait is in poll(),
// never in write(): a termination request that comes at any moment is seen within
// kGiveUpLookMilliseconds, and once poll() says there is room, a piece of at most PIPE_BUF bytes
// goes at once even where the descriptor blocks (standard output, which is not this write's own).
WriteOutcome WriteInto(int fd, const std::string& destination,
                       std::initializer_list<std::span<const std::uint8_t>> parts, const WholeFileOptions& options) {
  const auto givenUp = [&options] { return options.giveUp && options.giveUp(); };
  for (std::span<const std::uint8_t> part : parts) {
    while (!part.empty()) {
      if (givenUp()) return Failure(destination, kAskedToEnd);
      pollfd room{fd, POLLOUT, 0};
      const int ready = ::poll(&room, 1, options.giveUp ? kGiveUpLookMilliseconds : -1);
      if (ready < 0 && errno != EINTR) return Failure(destination, ErrorText(errno));
      if (ready <= 0) continue;
      const ssize_t count = ::write(fd, part.data(), std::min<std::size_t>(part.size(), PIPE_BUF));
      if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (count < 0) return Failure(destination, ErrorText(errno));
      if (count == 0) return Failure(destination, ErrorText(ENOSPC));
      part = part.subspan(static_cast<std::size_t>(count));
    }
  }
  return {true, {}, {}};
}

// Opens a device or a pipe without waiting in open(), but gives a pipe that no program reads
// from yet OtherEndWait() for its reader to come.
int OpenDevice(const std::string& destination, const WholeFileOptions& options) {
  const auto giveUpAt = std::chrono::steady_clock::now() + OtherEndWait();
  for (;;) {
    const int fd = ::open(destination.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO || std::chrono::steady_clock::now() >= giveUpAt) return fd;
    if (options.giveUp && options.giveUp()) {
      errno = ECANCELED;
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// A device or a pipe. Once open, the writes wait for the reader.
WriteOutcome WriteToDevice(const std::string& destination, std::initializer_list<std::span<const std::uint8_t>> parts,
                           const WholeFileOptions& options) {
  const FileDescriptor device(OpenDevice(destination, options));
  if (!device.Valid()) {
    if (errno == ECANCELED) return Failure(destination, kAskedToEnd);
    return Failure(destination, errno == ENXIO ? "it is a pipe that no program reads from" : ErrorText(errno));
  }
  // The descriptor is this write's own: taking its waiting back changes no one else's.
  if (const int flags = ::fcntl(device.Get(), F_GETFL);
      flags < 0 || ::fcntl(device.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Failure(destination, ErrorText(errno));
  }
  return WriteInto(device.Get(), destination, parts, options);
}

// What the symbolic link at `path` holds, or why it cannot be read.
std::pair<std::string, int> LinkText(const std::string& path) {
  std::string text(PATH_MAX, '\0');
  const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
  if (length < 0) return {{}, errno};
  text.resize(static_cast<std::size_t>(length));
  return {std::move(text), 0};
}

// The folder part of `path`, "." for a name alone.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
}

}  // namespace

WritePlace PlaceOfWrite(const std::string& destination) {
  // As many links as the system follows in one path.
  constexpr std::size_t kMostLinks = 40;
  std::string path = destination;
  std::vector<std::pair<dev_t, ino_t>> links;
  for (;;) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      // A link that leads to no file yet: the file is made where it leads, in a folder that is there.
      if (links.empty() || errno != ENOENT) return {path, {}};
      if (struct stat folder{}; ::stat(FolderOf(path).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        return {path, "it is a symbolic link that leads to " + path + ", in a folder that is not there"};
      }
      return {path, {}};
    }
    if (!S_ISLNK(status.st_mode)) return {path, {}};
    if (std::ranges::find(links, std::pair(status.st_dev, status.st_ino)) != links.end()) {
      return {path, "it is a symbolic link that leads round in a loop, to no file"};
    }
    if (links.size() == kMostLinks) return {path, ErrorText(ELOOP)};
    links.emplace_back(status.st_dev, status.st_ino);
    auto [target, error] = LinkText(path);
    if (error != 0) return {path, ErrorText(error)};
    // A relative target is read from the link's folder.
    const std::size_t slash = path.find_last_of('/');
    path = target.starts_with('/') || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
  }
}

WriteOutcome WriteWholeFile(const std::string& destination, std::initializer_list<std::span<const std::uint8_t>> parts,
                            const WholeFileOptions& options) {
  if (destination == kStandardStream) return WriteInto(STDOUT_FILENO, destination, parts, options);
  // The file a link leads to is written, never the link replaced.
  const WritePlace place = PlaceOfWrite(destination);
  if (!place.cause.empty()) return Failure(destination, place.cause);
  if (struct stat status{}; ::stat(place.path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return Failure(destination, "it is a folder");
    // Renaming a file over a device or a pipe would replace it.
    if (!S_ISREG(status.st_mode)) return WriteToDevice(destination, parts, options);
  }
  return ReplaceFileAtomically(place.path, parts, options.replace, options.backupPath);
}

WriteOutcome WriteWholeFile(const std::string& destination, std::string_view text, const WholeFileOptions& options) {
  return WriteWholeFile(destination, {std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())},
                        options);
}

std::string WriteFailureText(const std::string& destination, const WriteOutcome& outcome) {
  if (destination == kStandardStream) return "cannot write to standard output: " + outcome.cause;
  return "cannot write " + destination + ": " + outcome.cause;
}

namespace {

// Where `path` is or would be: its folder's canonical path and its name; empty when the folder is
// not there.
std::string CanonicalPlaceOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
  char canonical[PATH_MAX];
  if (::realpath(folder.c_str(), canonical) == nullptr) return {};
  const std::string_view root = canonical;
  return std::string(root) + (root == "/" ? "" : "/") + path.substr(slash + 1);
}

}  // namespace

bool WriteLandsOn(const std::string& destination, const std::string& file) {
  const std::string landing = PlaceOfWrite(destination).path;
  struct stat landingStatus {};
  struct stat fileStatus {};
  if (::stat(landing.c_str(), &landingStatus) == 0) {
    return ::stat(file.c_str(), &fileStatus) == 0 && landingStatus.st_dev == fileStatus.st_dev &&
           landingStatus.st_ino == fileStatus.st_ino;
  }
  const std::string place = CanonicalPlaceOf(landing);
  return !place.empty() && place == CanonicalPlaceOf(file);
}

}  // namespace tavimar::data
