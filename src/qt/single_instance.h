#pragma once

#include <QLockFile>
#include <QString>

namespace tavimar::qt {

// One running copy per draw-history file, held by a lock file beside it. A lock left by a copy
// that crashed is taken over: the lock file names its process, which no longer runs.
class SingleInstance {
 public:
  enum class Outcome {
    First,  // this copy holds the lock
    AlreadyRunning,
    Unavailable,  // the lock file cannot be made; the copy runs without it
  };

  explicit SingleInstance(const QString& lockPath);
  Outcome Result() const { return outcome_; }

 private:
  QLockFile lock_;
  Outcome outcome_;
};

}  // namespace tavimar::qt
