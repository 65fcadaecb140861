#pragma once

#include <QProcess>
#include <QString>

#include "e2e/script_run.h"

namespace tavimar::testing {

// Starts `import` as `--import csv` on the run's draw-history file, on a disk whose syncs are
// slow (the system-call shim), so that the import holds the file and its lock for seconds; returns
// once it listens on its socket, with the socket's path, or an empty path when it never did.
QString StartImportOnASlowDisk(QProcess& import, const ProgramRun& run, const QString& csv);

}  // namespace tavimar::testing
