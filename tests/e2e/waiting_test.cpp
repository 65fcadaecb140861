// What waits for another program: a pipe whose other end comes late or never, and an import that
// holds the draw-history file while a copy of the program starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>

#include "data/built_in_history.h"
#include "data/csv/draw_csv.h"
#include "data/files/file_reader.h"
#include "e2e/script_run.h"
#include "e2e/slow_import.h"
#include "e2e/x_server.h"

namespace tavimar::testing {
namespace {

QString MakePipe(const ProgramRun& run) {
  const QString pipe = run.Path("pipe");
  EXPECT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  return pipe;
}

QByteArray BuiltInCsv() { return QByteArray::fromStdString(data::FormatDrawCsv(data::BuiltInHistory())); }

// Whether the program comes to hold `pipe` open, as it does while it waits for a writer; false
// where it ends first.
bool WaitsOn(const ProgramProcess& program, const QString& pipe) {
  const QString target = QFileInfo(pipe).canonicalFilePath();
  const QDir descriptors(QString("/proc/%1/fd").arg(program.ProcessId()));
  const auto holds = [&] {
    const QStringList open = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::ranges::any_of(
        open, [&](const QString& fd) { return QFile::symLinkTarget(descriptors.filePath(fd)) == target; });
  };
  WaitFor([&] { return holds() || !program.Running(); }, kProgramMilliseconds);
  return program.Running() && holds();
}

// A pipe that nobody opens at its other end is given up once the wait for it is over, with the
// reason; and an import takes the file's lock only once its input is whole, so that nothing waits
// on it. (Here the wait is short; the program that is shipped waits five seconds.)
TEST(Pipes, WithNoOneAtTheOtherEndAreGivenUpAfterTheWait) {
  // Without the variable, as in the shipped program, the wait is five seconds.
  EXPECT_EQ(data::OtherEndWait(), std::chrono::seconds(5));
  const ProgramRun run;
  const QString pipe = MakePipe(run);
  const Start shortWait{WithOtherEndWait(OffscreenEnvironment(), kShortOtherEndSeconds)};
  QElapsedTimer waited;
  waited.start();
  ProgramProcess import({"--data", run.DataFile(), "--import", pipe}, shortWait);
  if (WaitsOn(import, pipe)) {
    EXPECT_FALSE(QFile::exists(run.DataFile() + ".lock"));
  }
  const RunResult imported = import.WaitForEnd();
  EXPECT_GE(waited.elapsed(), kShortOtherEndSeconds * 1000);
  EXPECT_EQ(imported.exitCode, 2);
  EXPECT_EQ(imported.err, "tavimar5: nothing imported: no program wrote to " + pipe + " in 1 second\n");

  waited.restart();
  const RunResult exported = run.Run({"--data", run.DataFile(), "--export", pipe}, {}, shortWait);
  EXPECT_GE(waited.elapsed(), kShortOtherEndSeconds * 1000);
  EXPECT_EQ(exported.exitCode, 2);
  EXPECT_EQ(exported.err, "tavimar5: cannot write " + pipe + ": it is a pipe that no program reads from\n");
}

// The other end that comes while the program waits for it is waited for: tavimar5 --import p &
// producer > p, and the same for an export.
TEST(Pipes, AnOtherEndThatComesLateIsWaitedFor) {
  const ProgramRun run;
  const QString pipe = MakePipe(run);
  const Start longWait{WithOtherEndWait(OffscreenEnvironment(), kLongOtherEndSeconds)};
  ProgramProcess import({"--data", run.DataFile(), "--import", pipe}, longWait);
  ASSERT_TRUE(WaitsOn(import, pipe)) << import.Status();
  QFile producer(pipe);
  ASSERT_TRUE(producer.open(QIODevice::WriteOnly));
  QByteArray csv = BuiltInCsv();
  csv.replace("\n871,1997-08-01,Friday,6,16,18,22,29\n", "\n871,1997-08-01,Friday,1,16,18,22,29\n");
  producer.write(csv);
  producer.close();
  const RunResult imported = import.WaitForEnd();
  EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out, "imported 872 draws (as many as before)\n");

  ProgramProcess exporter({"--data", run.DataFile(), "--export", pipe}, longWait);
  // A writer that waits for its reader holds nothing open that would show it: a pause, in which it
  // comes to wait.
  QThread::msleep(300);
  QFile reader(pipe);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  const QByteArray read = reader.readAll();
  const RunResult exported = exporter.WaitForEnd();
  EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  EXPECT_EQ(read, csv);
}

// An import that holds the file (here on a slow disk) is never ended by a copy that starts: that
// copy is told the import runs, and leaves it alone.
TEST(Imports, ACopyThatStartsMeanwhileLeavesARunningImportAlone) {
  const ProgramRun run;
  WriteFile(run.Path("draws.csv"),
            BuiltInCsv().replace("\n871,1997-08-01,Friday,6,16,18,22,29\n", "\n871,1997-08-01,Friday,1,16,18,22,29\n"));
  ProgramProcess import = ImportOnASlowDisk(run, run.Path("draws.csv"));
  ASSERT_FALSE(ListeningSocket(run, import).isEmpty()) << import.Status();

  const QString busy = "tavimar5: an import is running on " + run.DataFile() + "; try again when it ends\n";
  const RunResult script = run.Script("state\n");
  EXPECT_EQ(script.exitCode, 1);
  EXPECT_EQ(script.out, "");
  EXPECT_EQ(script.err, busy);
  // The windows: a box says so (here it is ended as a user's close would not be: by SIGTERM).
  ProgramProcess windows({"--data", run.DataFile()});
  EXPECT_FALSE(windows.EndsWithin(1500)) << windows.Status();
  windows.Signal(SIGTERM);
  EXPECT_NE(windows.WaitForEnd().exitCode, -1);

  const RunResult imported = import.WaitForEnd();
  EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out, "imported 872 draws (as many as before)\n");
}

}  // namespace
}  // namespace tavimar::testing
