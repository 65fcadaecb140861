/*
 * Drives the program through one QProcess, so that a test can feed its input, read its answers and
 * learn how it ended. A start, a read or a final wait that does not succeed goes to Fail, which
 * adds a gtest failure built from Status and lets the test go on. Standard error is gathered in
 * one string that Status and WaitForEnd share, because QProcess hands over what it read just once.
 * RunToEnd is the whole path in one call: start, write, close the input, wait.
 */
#include "e2e/program_process.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <csignal>
#include <utility>

namespace tavimar::testing {
namespace {

// How long the end of a copy that a test left running may take, once asked for.
constexpr int kLeftRunningMilliseconds = 10000;
// How much of what the program wrote a failure shows.
constexpr qint64 kShownCharacters = 4000;

// A text for a failure's message: its end where it is long (a protocol log, say).
QString Shown(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return "(nothing)";
  return trimmed.size() > kShownCharacters ? "..." + trimmed.right(kShownCharacters) : trimmed;
}

}  // namespace

QProcessEnvironment OffscreenEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

QProcessEnvironment NoDisplayEnvironment() {
  QProcessEnvironment environment = OffscreenEnvironment();
  // Taking the variable out again also drops a value inherited from the system, so no platform
  // choice reaches the program.
  environment.remove("QT_QPA_PLATFORM");
  return environment;
}

QProcessEnvironment WithOtherEndWait(QProcessEnvironment environment, int seconds) {
  environment.insert("TAVIMAR5_TEST_OTHER_END_SECONDS", QString::number(seconds));
  return environment;
}

ProgramProcess::ProgramProcess(const QStringList& arguments, Start start) {
  const QString program = start.program.isEmpty() ? QString(TAVIMAR5_PROGRAM) : start.program;
  command_ = (QStringList{QFileInfo(program).fileName()} + arguments).join(' ');
  // Environment, child modifier and folder must be set before start(), which is when QProcess
  // applies them.
  process_.setProcessEnvironment(start.environment);
  if (start.inChild) process_.setChildProcessModifier(std::move(start.inChild));
  if (!start.folder.isEmpty()) process_.setWorkingDirectory(start.folder);
  process_.start(program, arguments);
  if (!process_.waitForStarted(kProgramMilliseconds)) Fail("it did not start");
}

ProgramProcess::~ProgramProcess() {
  if (!Running()) return;
  process_.closeWriteChannel();
  Signal(SIGTERM);
  if (!process_.waitForFinished(kLeftRunningMilliseconds)) {
    process_.kill();
    process_.waitForFinished();
  }
}

void ProgramProcess::Write(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  process_.write(bytes.data(), bytes.size());
  process_.waitForBytesWritten(kProgramMilliseconds);
}

void ProgramProcess::CloseInput() { process_.closeWriteChannel(); }

QString ProgramProcess::ReadLine() {
  // One deadline covers the whole line: output that comes in pieces without a line end does not
  // start the time anew.
  const QDeadlineTimer deadline(kProgramMilliseconds);
  while (!process_.canReadLine()) {
    if (!Running() || deadline.hasExpired()) {
      Fail("no line came on standard output");
      // Empty stands for failure, since even a blank line comes with its "\n"; Answers relies on
      // this to avoid reporting the same failure twice.
      return {};
    }
    process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
  }
  return QString::fromUtf8(process_.readLine());
}

QString ProgramProcess::Script(const QString& lines) {
  // "button 1000" becomes "button 1000\nstate\n", while empty lines add no blank line before the
  // state command.
  const QString ended = lines.isEmpty() || lines.endsWith('\n') ? lines : lines + '\n';
  Write((ended + "state\n").toUtf8());
  return ReadLine();
}

bool ProgramProcess::Answers() {
  Write("state\n");
  const QString line = ReadLine();
  if (line.startsWith("view=")) return true;
  if (!line.isEmpty()) Fail("it answered \"" + line.trimmed() + "\", not with a state line");
  return false;
}

// Running is asked first because waitForFinished returns false for a process that has already
// ended.
bool ProgramProcess::EndsWithin(int milliseconds) { return !Running() || process_.waitForFinished(milliseconds); }

RunResult ProgramProcess::WaitForEnd() {
  if (!EndsWithin(kProgramMilliseconds)) {
    Fail("it did not end");
    process_.kill();
    process_.waitForFinished();
  }
  RunResult result;
  // A process that never started still has the exit status NormalExit, so the error is checked
  // too.
  result.exitCode = process_.exitStatus() == QProcess::NormalExit && process_.error() != QProcess::FailedToStart
                        ? process_.exitCode()
                        : -1;
  result.out = QString::fromUtf8(process_.readAllStandardOutput());
  result.err = Err();
  return result;
}

RunResult ProgramProcess::Finish(QByteArrayView lines) {
  Write(lines);
  CloseInput();
  return WaitForEnd();
}

void ProgramProcess::Signal(int signal) const {
  // Without a running process the id is 0, and kill with 0 would signal the test's own process
  // group.
  if (Running()) ::kill(static_cast<pid_t>(process_.processId()), signal);
}

const QString& ProgramProcess::Err() {
  err_ += QString::fromUtf8(process_.readAllStandardError());
  return err_;
}

std::string ProgramProcess::Status() {
  QString how;
  if (process_.error() == QProcess::FailedToStart) {
    how = "did not start: " + process_.errorString();
  } else if (Running()) {
    how = "still runs";
  } else if (process_.exitStatus() == QProcess::CrashExit) {
    how = "crashed or was killed";
  } else {
    how = QString("ended with exit code %1").arg(process_.exitCode());
  }
  // Peeking leaves the output in place for a later ReadLine.
  const QString unread = QString::fromUtf8(process_.peek(kShownCharacters));
  // The four texts go into one arg call, so a "%1" in what the program printed is not taken for a
  // placeholder.
  return QString("the program (%1) %2; on standard error it said %3; on standard output, not read yet: %4")
      .arg(command_, how, Shown(Err()), Shown(unread))
      .toStdString();
}

void ProgramProcess::Fail(const QString& what) {
  const QString within = Running() ? QString(" within %1 s").arg(kProgramMilliseconds / 1000) : QString();
  ADD_FAILURE() << (what + within).toStdString() << ": " << Status();
}

RunResult RunToEnd(const QStringList& arguments, QByteArrayView input, Start start) {
  ProgramProcess process(arguments, std::move(start));
  return process.Finish(input);
}

}  // namespace tavimar::testing
