// What waits for another program: a pipe whose other end comes late or never, and an import that
// holds the draw-history file while a copy of the program starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "data/built_in_history.h"
#include "data/draw_csv.h"
#include "e2e/script_run.h"
#include "e2e/slow_import.h"

namespace tavimar::testing {
namespace {

QString MakePipe(const ProgramRun& run) {
  const QString pipe = run.Path("pipe");
  EXPECT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  return pipe;
}

QByteArray BuiltInCsv() { return QByteArray::fromStdString(data::FormatDrawCsv(data::BuiltInHistory())); }

// A pipe that nobody opens at its other end is given up after five seconds, with the reason; and
// an import takes the file's lock only once its input is whole, so that nothing waits on it.
TEST(Pipes, WithNoOneAtTheOtherEndAreGivenUpAfterFiveSeconds) {
  const ProgramRun run;
  const QString pipe = MakePipe(run);
  QProcess import;
  import.setProcessEnvironment(OffscreenEnvironment());
  QElapsedTimer waited;
  waited.start();
  import.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--import", pipe});
  ASSERT_TRUE(import.waitForStarted());
  QThread::msleep(1000);
  EXPECT_FALSE(QFile::exists(run.DataFile() + ".lock"));
  ASSERT_TRUE(import.waitForFinished(30000));
  EXPECT_GE(waited.elapsed(), 5000);
  EXPECT_EQ(import.exitCode(), 2);
  EXPECT_EQ(QString::fromUtf8(import.readAllStandardError()),
            "tavimar5: nothing imported: no program wrote to " + pipe + " in 5 seconds\n");

  waited.restart();
  const ScriptResult exported = run.Run({"--data", run.DataFile(), "--export", pipe});
  EXPECT_GE(waited.elapsed(), 5000);
  EXPECT_EQ(exported.exitCode, 2);
  EXPECT_EQ(exported.err, "tavimar5: cannot write " + pipe + ": it is a pipe that no program reads from\n");
}

// The other end that comes within the five seconds is waited for: tavimar5 --import p & producer > p.
TEST(Pipes, AnOtherEndThatComesLateIsWaitedFor) {
  const ProgramRun run;
  const QString pipe = MakePipe(run);
  QProcess import;
  import.setProcessEnvironment(OffscreenEnvironment());
  import.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--import", pipe});
  ASSERT_TRUE(import.waitForStarted());
  QThread::msleep(1000);
  QFile producer(pipe);
  ASSERT_TRUE(producer.open(QIODevice::WriteOnly));
  QByteArray csv = BuiltInCsv();
  csv.replace("\n871,1997-08-01,Friday,6,16,18,22,29\n", "\n871,1997-08-01,Friday,1,16,18,22,29\n");
  producer.write(csv);
  producer.close();
  ASSERT_TRUE(import.waitForFinished(30000));
  EXPECT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(import.readAllStandardOutput()), "imported 872 draws (as many as before)\n");

  QProcess exporter;
  exporter.setProcessEnvironment(OffscreenEnvironment());
  exporter.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--export", pipe});
  ASSERT_TRUE(exporter.waitForStarted());
  QThread::msleep(1000);
  QFile reader(pipe);
  ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
  const QByteArray read = reader.readAll();
  ASSERT_TRUE(exporter.waitForFinished(30000));
  EXPECT_EQ(exporter.exitCode(), 0) << exporter.readAllStandardError().toStdString();
  EXPECT_EQ(read, csv);
}

// An import that holds the file (here on a slow disk) is never ended by a copy that starts: that
// copy is told the import runs, and leaves it alone.
TEST(Imports, ACopyThatStartsMeanwhileLeavesARunningImportAlone) {
  const ProgramRun run;
  WriteFile(run.Path("draws.csv"),
            BuiltInCsv().replace("\n871,1997-08-01,Friday,6,16,18,22,29\n", "\n871,1997-08-01,Friday,1,16,18,22,29\n"));
  QProcess import;
  const QString socket = StartImportOnASlowDisk(import, run, run.Path("draws.csv"));
  ASSERT_FALSE(socket.isEmpty()) << import.readAllStandardError().toStdString();

  const QString busy = "tavimar5: an import is running on " + run.DataFile() + "; try again when it ends\n";
  const ScriptResult script = run.Script("state\n");
  EXPECT_EQ(script.exitCode, 1);
  EXPECT_EQ(script.out, "");
  EXPECT_EQ(script.err, busy);
  // The windows: a box says so (here it is ended as a user's close would not be: by SIGTERM).
  QProcess windows;
  windows.setProcessEnvironment(OffscreenEnvironment());
  windows.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile()});
  ASSERT_TRUE(windows.waitForStarted());
  QThread::msleep(1500);
  EXPECT_EQ(windows.state(), QProcess::Running);
  ::kill(static_cast<pid_t>(windows.processId()), SIGTERM);
  ASSERT_TRUE(windows.waitForFinished(30000));
  EXPECT_EQ(windows.exitStatus(), QProcess::NormalExit);

  ASSERT_TRUE(import.waitForFinished(60000));
  EXPECT_EQ(import.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(import.readAllStandardOutput()), "imported 872 draws (as many as before)\n");
}

}  // namespace
}  // namespace tavimar::testing
