#pragma once

#include <QString>

#include "e2e/script_run.h"

namespace tavimar::testing {

// `--import csv` started on the run's draw-history file, on a disk whose syncs are slow (the
// system-call shim), so that the import holds the file and its lock for seconds.
ProgramProcess ImportOnASlowDisk(const ProgramRun& run, const QString& csv);

// The socket of the import's instance channel, once it listens there (once its input is read and
// it holds the lock); empty where it ends first.
QString ListeningSocket(const ProgramRun& run, const ProgramProcess& import);

}  // namespace tavimar::testing
