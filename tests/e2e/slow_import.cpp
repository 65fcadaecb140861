#include "e2e/slow_import.h"

#include <QFile>
#include <QThread>

namespace tavimar::testing {

QString StartImportOnASlowDisk(QProcess& import, const ProgramRun& run, const QString& csv) {
  QProcessEnvironment slowDisk = OffscreenEnvironment();
  slowDisk.insert("LD_PRELOAD", SYSTEM_CALL_SHIM);
  slowDisk.insert("TAVIMAR5_TEST_SHIM", "slow-sync");
  slowDisk.insert("ASAN_OPTIONS", "verify_asan_link_order=0");  // the shim before the sanitizer
  import.setProcessEnvironment(slowDisk);
  import.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--import", csv});
  if (!import.waitForStarted()) return {};
  // The lock is the import's once its input is read.
  const QString socket = InstanceSocketOf(run.DataFile());
  for (int i = 0; i < 1500 && !QFile::exists(socket); ++i) QThread::msleep(20);
  return QFile::exists(socket) ? socket : QString();
}

}  // namespace tavimar::testing
