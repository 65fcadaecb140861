#pragma once

#include <string>
#include <system_error>
#include <utility>

namespace tavimar::data {

// What a system call's error number means, as the user is told it.
inline std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// An open file descriptor, closed when it goes unless it was closed on purpose before.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes it now; false, with errno set, when the close reports an error (a write the disk
  // could not take may only show here).
  bool Close();

 private:
  int fd_;
};

}  // namespace tavimar::data
