#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavimar::data {

// The name by which the program's files stand for standard input and standard output.
inline constexpr std::string_view kStandardStream = "-";

// How long a pipe opened by its name may wait for the program at its other end to come: the one
// that writes into it, or reads from it. 5 s; a build with the tests takes the whole seconds of
// TAVIMAR5_TEST_OTHER_END_SECONDS where it is set, so that the tests of the wait need not wait so.
std::chrono::seconds OtherEndWait();

// A file read a piece at a time as it comes: a regular file, a device, a pipe, or standard input
// ("-"). Opened without waiting for anything, so that a pipe with no program writing to it yet
// holds up no open(); standard input is read as it is, since its flags belong to the shell and
// the terminal as well and are never changed.
class FileReader {
 public:
  explicit FileReader(const std::string& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool Opened() const { return fd_ >= 0; }
  bool Missing() const { return !Opened() && error_ == std::errc::no_such_file_or_directory; }
  bool Regular() const { return regular_; }
  bool Folder() const { return folder_; }
  // The descriptor to wait on in an event loop.
  int Descriptor() const { return fd_; }
  // Why it could not be opened, or read on; none while all went well.
  const std::error_code& Error() const { return error_; }
  bool Ended() const { return ended_; }
  // A pipe opened by its name that no program wrote to for OtherEndWait(): Fill gave up.
  bool NoWriterCame() const { return noWriter_; }

  // Reads at most `room` bytes of what is there now into `into`: their count, 0 at the end or a
  // failure (Error), or none while a pipe has nothing yet.
  std::optional<std::size_t> ReadAvailable(void* into, std::size_t room);
  // Reads into `into` until `room` bytes came, the file ended or its reading failed, waiting on
  // a pipe or device for what comes, but on a pipe opened by its name at most OtherEndWait() for
  // its first bytes (NoWriterCame): the count.
  std::size_t Fill(void* into, std::size_t room);

 private:
  int fd_ = -1;
  bool owned_ = false;
  bool regular_ = false;
  bool folder_ = false;
  bool ended_ = false;
  bool named_ = false;  // opened by its name, not standard input
  bool heard_ = false;  // something came from it
  bool noWriter_ = false;
  std::error_code error_;
};

// A regular file read whole, but never more than `most` bytes of it: a longer one gives its first
// `most` bytes. Anything else in the file's place (a folder, a device, a pipe) is not read.
struct WholeFile {
  bool missing = false;
  bool regular = true;  // false: something else than a regular file stands in its place
  bool folder = false;
  std::vector<std::uint8_t> bytes;
  std::error_code error;  // it could not be opened or read
};
WholeFile ReadWholeFile(const std::string& path, std::size_t most);

}  // namespace tavimar::data
