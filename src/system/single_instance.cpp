#include "system/single_instance.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tavimar::system {
namespace {

// A copy that is ending removes its file; a copy that opened that file just before must try again.
constexpr int kAttempts = 5;

struct flock WholeFile(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return lock;
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

// Whether the entry at `path` itself (not what a link leads to) belongs to this process's user.
bool IsOwnFile(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

}  // namespace

SingleInstance::SingleInstance(std::string lockPath) : path_(std::move(lockPath)) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (TryLock()) return;
  }
  outcome_ = Outcome::Unavailable;
  problem_ = "the lock file keeps changing";
}

SingleInstance::~SingleInstance() {
  if (fd_ < 0) return;
  if (outcome_ == Outcome::First) ::unlink(path_.c_str());
  ::close(fd_);
}

bool SingleInstance::TryLock() {
  if (fd_ >= 0) ::close(fd_);
  // Never through a link, and without waiting on a pipe planted under the name.
  constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  fd_ = ::open(path_.c_str(), kFlags, 0644);
  if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == ELOOP) && IsOwnFile(path_)) {
    // A lock file of this user's that this user cannot open cannot be locked either, by any copy
    // of this user's: take it over. One of another user's may be held by that user's copy.
    const int openError = errno;
    fd_ = ::unlink(path_.c_str()) == 0 ? ::open(path_.c_str(), kFlags, 0644) : -1;
    if (fd_ < 0) errno = openError;
  }
  if (fd_ < 0) {
    outcome_ = Outcome::Unavailable;
    problem_ = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
    return true;
  }
  if (struct stat status{}; ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    outcome_ = Outcome::Unavailable;
    problem_ = "it is not a regular file";
    return true;
  }
  struct flock lock = WholeFile(F_WRLCK);
  if (::fcntl(fd_, F_SETLK, &lock) == 0) {
    if (!SameFile(fd_, path_)) return false;
    outcome_ = Outcome::First;
    // The file stays empty: the kernel says who holds it, and a file with data in it would make
    // its removal at the end wait for the file system. What a crash left in it goes.
    [[maybe_unused]] const int emptied = ::ftruncate(fd_, 0);
    return true;
  }
  if (errno != EACCES && errno != EAGAIN) {
    outcome_ = Outcome::Unavailable;
    problem_ = std::strerror(errno);
    return true;
  }
  struct flock holder = WholeFile(F_WRLCK);
  if (::fcntl(fd_, F_GETLK, &holder) == 0 && holder.l_type == F_UNLCK) return false;  // it has just ended
  outcome_ = Outcome::AlreadyRunning;
  return true;
}

std::string LockPathOf(const std::string& dataFile) { return dataFile + ".lock"; }

}  // namespace tavimar::system
