#pragma once

#include <string>

namespace tavimar::system {

// One running copy per draw-history file, held by a lock file beside it. The lock is the
// kernel's record lock on that file, so it ends with its process however the process ends: a
// file left behind by a crash, empty, unreadable or full of junk, never stops the next copy.
// The file stays empty: the kernel says who holds it.
class SingleInstance {
 public:
  enum class Outcome {
    First,  // this copy holds the lock
    AlreadyRunning,
    Unavailable,  // the lock file cannot be made or used; the copy must not write the file
  };

  explicit SingleInstance(std::string lockPath);
  ~SingleInstance();  // removes the lock file while still holding it
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome Result() const { return outcome_; }
  // Unavailable: why.
  const std::string& Problem() const { return problem_; }

 private:
  // One attempt; false when the file changed under it and it must be tried again.
  bool TryLock();

  std::string path_;
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
  std::string problem_;
};

// The lock file beside the draw-history file `dataFile`.
std::string LockPathOf(const std::string& dataFile);

}  // namespace tavimar::system
