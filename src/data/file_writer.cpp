#include "data/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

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

// Writes everything into `fd` as it is, blocking while the reader is slow.
WriteOutcome WriteInto(int fd, const std::string& destination,
                       std::initializer_list<std::span<const std::uint8_t>> parts, const WholeFileOptions& options) {
  for (std::span<const std::uint8_t> part : parts) {
    while (!part.empty()) {
      // A signal that comes once some of it is written cuts the write short without EINTR.
      if (options.giveUp && options.giveUp()) return Failure(destination, kAskedToEnd);
      const ssize_t count = ::write(fd, part.data(), part.size());
      if (count < 0 && errno == EINTR) {
        if (options.giveUp && options.giveUp()) return Failure(destination, kAskedToEnd);
        continue;
      }
      if (count < 0) return Failure(destination, ErrorText(errno));
      if (count == 0) return Failure(destination, ErrorText(ENOSPC));
      part = part.subspan(static_cast<std::size_t>(count));
    }
  }
  return {true, {}, {}};
}

// Opens a device or a pipe without waiting in open(), but gives a pipe that no program reads
// from yet kOtherEndSeconds for its reader to come.
int OpenDevice(const std::string& destination, const WholeFileOptions& options) {
  const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(kOtherEndSeconds);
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

WriteOutcome WriteWholeFile(const std::string& destination, std::initializer_list<std::span<const std::uint8_t>> parts,
                            const WholeFileOptions& options) {
  if (destination == kStandardStream) return WriteInto(STDOUT_FILENO, destination, parts, options);
  std::string path = destination;
  if (struct stat status{}; ::stat(destination.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return Failure(destination, "it is a folder");
    // Renaming a file over a device or a pipe would replace it.
    if (!S_ISREG(status.st_mode)) return WriteToDevice(destination, parts, options);
    // The file a link leads to is replaced, not the link.
    char resolved[PATH_MAX];
    if (::realpath(destination.c_str(), resolved) != nullptr) path = resolved;
  }
  return ReplaceFileAtomically(path, parts, options.replace, options.backupPath);
}

WriteOutcome WriteWholeFile(const std::string& destination, std::string_view text, const WholeFileOptions& options) {
  return WriteWholeFile(destination, {std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())},
                        options);
}

std::string WriteFailureText(const std::string& destination, const WriteOutcome& outcome) {
  if (destination == kStandardStream) return "cannot write to standard output: " + outcome.cause;
  return "cannot write " + destination + ": " + outcome.cause;
}

}  // namespace tavimar::data
