/*
 * Starts an import slowed by the system-call shim and waits until its socket exists.
 */
#include "e2e/slow_import.h"

#include <QFile>

#include "e2e/system_call_shim.h"
#include "e2e/x_server.h"

namespace tavimar::testing {

ProgramProcess ImportOnASlowDisk(const ProgramRun& run, const QString& csv) {
  return ProgramProcess({"--data", run.DataFile(), "--import", csv},
                        {WithSystemCallShim(OffscreenEnvironment(), "slow-sync")});
}

QString ListeningSocket(const ProgramRun& run, const ProgramProcess& import) {
  const QString socket = InstanceSocketOf(run.DataFile());
  // An import that ends early stops the wait at once, instead of using up the whole time limit.
  WaitFor([&] { return QFile::exists(socket) || !import.Running(); }, kProgramMilliseconds);
  return QFile::exists(socket) ? socket : QString();
}

}  // namespace tavimar::testing
