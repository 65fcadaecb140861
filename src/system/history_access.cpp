/*
 * Turns the settled file location and the result of the lock into what this run may do, with a
 * reason for read-only and a notice for the user. Causes are tested from the widest to the
 * narrowest, and the first that applies is the one reported.
 */
#include "system/history_access.h"

namespace tavimar::system {

HistoryAccess SettleHistoryAccess(const DataLocation& data, const SingleInstance* instance) {
  HistoryAccess access;
  if (!data.unusable.empty()) {
    // Only this case gives up reading as well; the later ones still work on the file's draws.
    access.useFile = false;
    access.readOnly = data.unusable;
    access.notices.push_back("The draw history cannot be kept: " + data.unusable +
                             ". The program goes on with its built-in draws, and draws entered cannot be saved.");
    return access;
  }
  // A folder that cannot be written says it all: the lock could not be made there either.
  if (!data.saveProblem.empty()) {
    access.readOnly = data.saveProblem;
    access.notices.push_back("Draws entered cannot be saved: " + data.saveProblem + ".");
    return access;
  }
  // Reached with a usable, writable location, so without a lock to consult the defaults stand:
  // read and save.
  if (instance == nullptr) return access;
  switch (instance->Result()) {
    case SingleInstance::Outcome::First:
      break;
    case SingleInstance::Outcome::AlreadyRunning:
      access.readOnly = "a copy of the program already runs on " + data.file + ", and only that copy saves draws";
      access.notices.push_back("A copy of the program already runs on " + data.file +
                               ". This run works on the same draws and saves none.");
      break;
    // Whether another copy runs is unknown here, so saving is refused just as if one did.
    case SingleInstance::Outcome::Unavailable:
      access.readOnly = "the lock file " + LockPathOf(data.file) + " cannot be used (" + instance->Problem() +
                        "), and without it this copy saves no draws";
      access.notices.push_back("The lock file " + LockPathOf(data.file) + " cannot be used (" + instance->Problem() +
                               "), so another copy of the program could be changing " + data.file +
                               " unseen. This copy saves no draws.");
      break;
  }
  return access;
}

}  // namespace tavimar::system
