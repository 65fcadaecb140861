#pragma once

// The program started as a process, as a user, a desktop or another program starts it: with the
// environment a test gives it, fed a script or arguments, and waited on with generous bounds.
// A wait that runs out, or that the program's end cuts short, is a failure that says what was
// waited for, whether the program still runs or how it ended, and what it said.

#include <QByteArray>
#include <QByteArrayView>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

// A failure shows a QString as its text, not as its 16-bit units (gtest finds this beside QString).
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tavimar::testing {

// How long a wait on the program may take before it is a failure: it answers in milliseconds, but
// a machine that runs the sanitizer build's tests side by side may keep it waiting for long.
inline constexpr int kProgramMilliseconds = 120000;

// The environment the program runs in by default: this test program's own (see
// e2e/own_environment.h), with no display, a home and a runtime folder of its own as a desktop
// session gives, and Qt's offscreen platform.
QProcessEnvironment OffscreenEnvironment();
// The same without Qt's platform: no display at all, as on a server.
QProcessEnvironment NoDisplayEnvironment();

// `environment` with the wait for a pipe's other end (5 s in the shipped program; see
// data/files/file_reader.h) made `seconds`, as the program of a build with the tests takes it.
QProcessEnvironment WithOtherEndWait(QProcessEnvironment environment, int seconds);
// Such waits for the tests of it: one soon over, where no other end comes; and one that no slow
// machine outlasts, where the other end comes late or a signal comes meanwhile.
inline constexpr int kShortOtherEndSeconds = 1;
inline constexpr int kLongOtherEndSeconds = 600;

// How a run ended: its exit code (-1 where it crashed, did not start, or was killed for not
// ending), and what it wrote on standard output (past the lines a test read) and standard error.
struct RunResult {
  int exitCode = -1;
  QString out;
  QString err;
  QStringList Lines() const { return out.split('\n', Qt::SkipEmptyParts); }
};

// How the program is started.
struct Start {
  QProcessEnvironment environment = OffscreenEnvironment();
  QString program = {};                // the program built beside the tests where none is given
  std::function<void()> inChild = {};  // run in the child before the program starts: a limit, an output closed
  QString folder = {};                 // its working folder, this test program's where none is given
};

class ProgramProcess {
 public:
  explicit ProgramProcess(const QStringList& arguments, Start start = {});
  // One that still runs is asked to end (its input closed, SIGTERM) and killed if it does not.
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Hands `bytes` to its standard input, and waits until they are in the pipe.
  void Write(QByteArrayView bytes);
  void CloseInput();

  // The next line it prints on standard output, with its line end, once it has come.
  QString ReadLine();
  // Performs `lines` and then a state line: the state line, once the program has printed it.
  QString Script(const QString& lines);
  // Whether it answers a state line with one; once it has, it has started and holds its lock.
  bool Answers();

  // Whether it ends within `milliseconds`; no failure where it does not.
  bool EndsWithin(int milliseconds);
  // Waits for its end: how it ended and what it wrote. One that does not end is killed.
  RunResult WaitForEnd();
  // Hands it `lines`, closes its input and waits for its end.
  RunResult Finish(QByteArrayView lines = {});

  bool Running() const { return process_.state() != QProcess::NotRunning; }
  qint64 ProcessId() const { return process_.processId(); }
  void Signal(int signal) const;
  // What it wrote on standard error so far.
  const QString& Err();
  // Whether it runs or how it ended, what it said and what it printed that was not read yet: for
  // a failure's message.
  std::string Status();

 private:
  // A failure: what went wrong with a wait, and the Status.
  void Fail(const QString& what);

  QProcess process_;
  QString command_;  // its name and arguments, as a failure says them
  QString err_;
};

// Runs the program to its end with `input` on its standard input.
RunResult RunToEnd(const QStringList& arguments, QByteArrayView input = {}, Start start = {});
// The same with no display at all, as the verbs that need none run on a server.
inline RunResult RunWithoutDisplay(const QStringList& arguments) {
  return RunToEnd(arguments, {}, {NoDisplayEnvironment()});
}

}  // namespace tavimar::testing
