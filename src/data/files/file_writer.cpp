#include "data/files/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "data/files/file_descriptor.h"
#include "data/files/file_reader.h"
#include "data/files/path.h"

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

}  // namespace

WritePlace PlaceOfWrite(const std::string& destination) {
  // As many links as the system follows in one path.
  constexpr std::size_t kMostLinks = 40;
  Path path(destination);
  std::vector<std::pair<dev_t, ino_t>> links;
  for (;;) {
    struct stat status {};
    if (::lstat(path.Text().c_str(), &status) != 0) {
      // A link that leads to no file yet: the file is made where it leads, in a folder that is there.
      if (links.empty() || errno != ENOENT || path.Folder().IsFolder()) return {path.Text(), {}};
      return {path.Text(), "it is a symbolic link that leads to " + path.Text() + ", in a folder that is not there"};
    }
    if (!S_ISLNK(status.st_mode)) return {path.Text(), {}};
    if (std::ranges::find(links, std::pair(status.st_dev, status.st_ino)) != links.end()) {
      return {path.Text(), "it is a symbolic link that leads round in a loop, to no file"};
    }
    if (links.size() == kMostLinks) return {path.Text(), ErrorText(ELOOP)};
    links.emplace_back(status.st_dev, status.st_ino);
    std::optional<Path> target = path.LinkTarget();
    if (!target) return {path.Text(), ErrorText(errno)};
    path = std::move(*target);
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

bool WriteLandsOn(const std::string& destination, const std::string& file) {
  const std::string landing = PlaceOfWrite(destination).path;
  struct stat landingStatus {};
  struct stat fileStatus {};
  if (::stat(landing.c_str(), &landingStatus) == 0) {
    return ::stat(file.c_str(), &fileStatus) == 0 && landingStatus.st_dev == fileStatus.st_dev &&
           landingStatus.st_ino == fileStatus.st_ino;
  }
  const std::optional<Path> place = Path(landing).Canonical();
  return place && place == Path(file).Canonical();
}

}  // namespace tavimar::data
