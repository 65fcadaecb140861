/*
 * Fills the gaps among descriptors 0 to 2 and records a missing output in a StandardStreams, which
 * the later write consults before it touches the descriptor.
 */
#include "system/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "data/files/file_writer.h"

namespace tavimar::system {
namespace {

constexpr const char* kClosedAtStart = "it was closed when the program started";

}  // namespace

StandardStreams SettleStandardStreams() {
  StandardStreams streams;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) streams.outputClosed = true;
    // The lowest free number is this one: the others below it are open.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // If the open for 0 failed, the one for 1 can land on 0, in the wrong mode; such a descriptor
    // is not kept.
    if (opened >= 0 && opened != fd) ::close(opened);
  }
  std::signal(SIGPIPE, SIG_IGN);
  return streams;
}

std::string StandardStreams::OutputProblem() const {
  if (!outputClosed) return {};
  return data::WriteFailureText(std::string(data::kStandardStream), {false, {}, kClosedAtStart});
}

data::WriteOutcome WriteStandardOutput(const StandardStreams& streams, std::string_view text) {
  // Asked first, since a write to /dev/null would succeed and pass for delivered text.
  if (streams.outputClosed) return {false, streams.OutputProblem(), kClosedAtStart};
  return data::WriteWholeFile(std::string(data::kStandardStream), text);
}

}  // namespace tavimar::system
