#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace tavimar::testing {

struct ScriptResult {
  int exitCode = -1;
  QString out;
  QString err;
  QStringList Lines() const { return out.split('\n', Qt::SkipEmptyParts); }
};

// A run of the program in a folder of its own, so that runs do not share a draw-history file
// or its lock.
class ProgramRun {
 public:
  ProgramRun();
  QString DataFile() const { return folder_.filePath("draws.dat"); }
  QString Path(const QString& name) const { return folder_.filePath(name); }

  // Runs the program with these arguments and `input` on standard input, and waits for it.
  ScriptResult Run(const QStringList& arguments, const QString& input = {}) const;
  // The same with bytes that need not be text, and `childSetup` run in the child before the
  // program starts (to set a resource limit, say).
  ScriptResult RunBytes(const QStringList& arguments, const QByteArray& input,
                        const std::function<void()>& childSetup = {}) const;
  // The same with the program at `program` (a copy of it, say).
  static ScriptResult RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                                 const std::function<void()>& childSetup = {});
  // Performs a script read from standard input.
  ScriptResult Script(const QString& script) const;
  // Starts the program reading its script from standard input, which stays open.
  void StartLive(QProcess& process) const;

 private:
  QTemporaryDir folder_;
};

// A display name (":N") that no X server here has taken.
QString UnusedDisplay();

// The program run with no display at all, as on a server: no DISPLAY and no platform chosen.
ScriptResult RunWithoutDisplay(const QStringList& arguments);

// A file's bytes, or "(cannot read)"; and a file made to hold `bytes` (a test failure if it cannot).
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

// Asks a copy started live for its state and waits for the answer: once it answers, it surely
// holds its lock.
bool Answers(QProcess& process);

// For a run's childSetup: a disk that fills up while a file is written: a file may grow to 4096
// bytes only, and the write past that fails (SIGXFSZ ignored, as a full disk gives no signal).
void LimitFilesTo4096Bytes();

// The socket of the instance channel of a copy that runs on `dataFile` in OffscreenEnvironment.
QString InstanceSocketOf(const QString& dataFile);

// The environment the program runs in: this test program's own (see e2e/own_environment.h), with
// no display, a home and a runtime folder of its own as a desktop session gives, and Qt's
// offscreen platform.
QProcessEnvironment OffscreenEnvironment();

}  // namespace tavimar::testing
