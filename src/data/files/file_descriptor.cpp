/*
 * Keeps a single owner for each descriptor, with -1 for none.
 */
#include "data/files/file_descriptor.h"

#include <unistd.h>

namespace tavimar::data {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::Close() {
  const int fd = fd_;
  // Cleared even if the close fails, so the destructor cannot close a reused number.
  fd_ = -1;
  return ::close(fd) == 0;
}

}  // namespace tavimar::data
