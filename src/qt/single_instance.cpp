#include "qt/single_instance.h"

namespace tavimar::qt {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
  // A running copy holds its lock for as long as it runs, so age never makes a lock stale;
  // only a dead owner does.
  lock_.setStaleLockTime(0);
  if (lock_.tryLock(0)) {
    outcome_ = Outcome::First;
  } else if (lock_.error() == QLockFile::LockFailedError) {
    outcome_ = Outcome::AlreadyRunning;
  } else {
    outcome_ = Outcome::Unavailable;
  }
}

}  // namespace tavimar::qt
