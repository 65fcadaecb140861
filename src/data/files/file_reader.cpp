/*
 * Reads files, devices, pipes and standard input through one descriptor, keeping the end and the
 * first error as state that stops further reading. ReadAvailable is the single read that sets
 * them; Fill repeats it, with a poll() before each read of anything but a regular file, and
 * ReadWholeFile drives Fill a piece at a time.
 */
#include "data/files/file_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "data/files/byte_source.h"

namespace tavimar::data {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

constexpr std::chrono::seconds kOtherEndWait{5};

// The test build's bound, from 1 s to a day; none where the variable is not set or not such.
std::optional<std::chrono::seconds> TestOtherEndWait() {
#ifdef TAVIMAR5_TEST_OTHER_END_WAIT
  const char* value = std::getenv("TAVIMAR5_TEST_OTHER_END_SECONDS");
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  int seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The number must take up the whole value: "30" passes, while "30s", "0" and "86401" give none.
  if (error != std::errc() || end != text.data() + text.size() || seconds < 1 || seconds > 86400) return std::nullopt;
  return std::chrono::seconds(seconds);
#else
  return std::nullopt;
#endif
}

}  // namespace

std::chrono::seconds OtherEndWait() {
  // Worked out at the first call and kept, so a later change of the environment has no effect.
  static const std::chrono::seconds wait = TestOtherEndWait().value_or(kOtherEndWait);
  return wait;
}

FileReader::FileReader(const std::string& path) {
  if (path == kStandardStream) {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    owned_ = fd_ >= 0;
    named_ = true;
    if (fd_ < 0) {
      error_ = LastError();
      return;
    }
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    error_ = LastError();
    return;
  }
  regular_ = S_ISREG(status.st_mode);
  folder_ = S_ISDIR(status.st_mode);
}

FileReader::~FileReader() {
  if (owned_) ::close(fd_);
}

// `room` must be above 0: a read of no bytes returns 0 and would be taken for the end.
std::optional<std::size_t> FileReader::ReadAvailable(void* into, std::size_t room) {
  if (!Opened() || ended_ || error_) return 0;
  for (;;) {
    const ssize_t count = ::read(fd_, into, room);
    if (count > 0) return static_cast<std::size_t>(count);
    if (count < 0 && errno == EINTR) continue;
    // Nothing there yet is neither the end nor an error, so no state changes and the caller may
    // try again.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return std::nullopt;
    if (count < 0) {
      error_ = LastError();
    } else {
      ended_ = true;
    }
    return 0;
  }
}

std::size_t FileReader::Fill(void* into, std::size_t room) {
  auto* const bytes = static_cast<char*>(into);
  std::size_t total = 0;
  while (total < room && Opened() && !ended_ && !error_) {
    // A pipe opened without waiting reads as ended until a writer comes: wait for what it brings.
    if (!regular_) {
      const bool waitingForWriter = named_ && !heard_;
      pollfd wait{fd_, POLLIN, 0};
      const auto most = std::chrono::duration_cast<std::chrono::milliseconds>(OtherEndWait());
      // Only the first wait on a named pipe or device is bounded; standard input, and anything
      // heard from before, waits without limit (-1).
      const int ready = ::poll(&wait, 1, waitingForWriter ? static_cast<int>(most.count()) : -1);
      if (ready < 0 && errno != EINTR) {
        error_ = LastError();
        break;
      }
      if (ready == 0 && waitingForWriter) {
        noWriter_ = true;
        error_ = std::make_error_code(std::errc::timed_out);
        break;
      }
      if (ready > 0) heard_ = true;
    }
    // No count means the data was not there after all: the total stays and the loop goes back to
    // poll().
    if (const std::optional<std::size_t> count = ReadAvailable(bytes + total, room - total)) total += *count;
  }
  return total;
}

WholeFile ReadWholeFile(const std::string& path, std::size_t most) {
  WholeFile file;
  FileReader reader(path);
  if (!reader.Opened()) {
    file.missing = reader.Missing();
    file.error = reader.Error();
    return file;
  }
  file.regular = reader.Regular();
  file.folder = reader.Folder();
  if (!file.regular) return file;
  for (std::size_t size = 0; size < most && !reader.Ended() && !reader.Error();) {
    // Room for one more piece, cut back below to what came: with `most` at 100000, a longer file
    // is read as 65536 bytes and then 34464.
    file.bytes.resize(std::min(most, size + kPieceBytes));
    size += reader.Fill(file.bytes.data() + size, file.bytes.size() - size);
    file.bytes.resize(size);
  }
  file.error = reader.Error();
  return file;
}

}  // namespace tavimar::data
