#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "e2e/program_process.h"

namespace tavimar::testing {

// A run of the program in a folder of its own, so that runs do not share a draw-history file
// or its lock.
class ProgramRun {
 public:
  ProgramRun();
  QString DataFile() const { return folder_.filePath("draws.dat"); }
  QString Path(const QString& name) const { return folder_.filePath(name); }

  // Runs the program with these arguments and `input` on standard input, to its end.
  RunResult Run(const QStringList& arguments, QByteArrayView input = {}, Start start = {}) const;
  // Performs a script read from standard input, on the data file.
  RunResult Script(const QString& script, Start start = {}) const;
  // Starts the program on the data file, reading its script from standard input, which stays open.
  ProgramProcess Live(Start start = {}) const;

 private:
  QTemporaryDir folder_;
};

// A display name (":N") that no X server here has taken.
QString UnusedDisplay();

// A file's bytes, or "(cannot read)"; and a file made to hold `bytes` (a test failure if it cannot).
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

// For a start's inChild:
// A disk that fills up while a file is written: a file may grow to 4096 bytes only, and the write
// past that fails (SIGXFSZ ignored, as a full disk gives no signal).
void LimitFilesTo4096Bytes();
// Standard output on a full disk (/dev/full).
void OutputToAFullDisk();
// No standard output at all, as a start with >&- leaves it.
void WithoutStandardOutput();

// The socket of the instance channel of a copy that runs on `dataFile` in OffscreenEnvironment.
QString InstanceSocketOf(const QString& dataFile);

}  // namespace tavimar::testing
