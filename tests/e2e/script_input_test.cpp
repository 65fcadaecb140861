// Scripts that try to hurt: files that cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <csignal>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

QString Folder(const ProgramRun& run) { return QFileInfo(run.DataFile()).absolutePath(); }

// The names in the run's folder that start with `name`: the file itself and anything written
// aside for it.
QStringList FilesNamed(const ProgramRun& run, const QString& name) {
  return QDir(Folder(run)).entryList({name + "*"}, QDir::Files | QDir::Hidden | QDir::System);
}

TEST(ScriptWrites, AWriteThatFailsSaysWhyAndEndsTheScript) {
  const ProgramRun run;
  ASSERT_TRUE(QDir().mkpath(run.Path("folder")));
  struct Case {
    QString path;
    QString reason;
  };
  const Case cases[] = {
      {"/dev/full", "No space left on device"},
      {run.Path("folder"), "Filename refers to a directory"},
      {run.Path("missing/x.png"), "No such file or directory"},
  };
  for (const char* command : {"shot", "window"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QString("%1 %2").arg(command, c.path).toStdString());
      const ScriptResult result = run.Script(QString("%1 %2\nstate\n").arg(command, c.path));
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.err, QString("<stdin>:1: cannot write %1: %2\n").arg(c.path, c.reason));
      EXPECT_FALSE(result.out.contains("view=")) << "went on after the error";
    }
  }
  // The device is still a device, not a file put in its place.
  EXPECT_FALSE(QFileInfo("/dev/full").isFile());
  EXPECT_TRUE(QFileInfo(run.Path("folder")).isDir());
}

// A disk that fills up while the picture is written: the file may grow to 4096 bytes only, and
// the write past that fails (SIGXFSZ ignored, as a full disk gives no signal either).
void LimitFilesTo4096Bytes() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(ScriptWrites, AWriteThatFailsLeavesTheOlderFileWhole) {
  for (const char* command : {"shot", "window"}) {
    SCOPED_TRACE(command);
    const ProgramRun run;
    const QString path = run.Path("chart.png");
    const QByteArray older = "the older picture";
    WriteFile(path, older);
    const ScriptResult result =
        run.RunBytes({"--data", run.DataFile(), "--script", "-"}, QString("%1 %2\nstate\n").arg(command, path).toUtf8(),
                     LimitFilesTo4096Bytes);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, QString("<stdin>:1: cannot write %1: File too large\n").arg(path));
    EXPECT_EQ(ReadFile(path), older);
    EXPECT_EQ(FilesNamed(run, "chart.png"), QStringList{"chart.png"});  // nothing left aside
  }
}

TEST(ScriptWrites, AWriteThatSucceedsReplacesTheOlderFile) {
  const ProgramRun run;
  const QString path = run.Path("chart.png");
  WriteFile(path, "the older picture");
  const ScriptResult result = run.Script(QString("shot %1\n").arg(path));
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_GT(QFileInfo(path).size(), 4096);  // the premise of the full-disk test above
  EXPECT_EQ(QImage(path).size(), QSize(638, 440));
  EXPECT_EQ(FilesNamed(run, "chart.png"), QStringList{"chart.png"});
}

}  // namespace
}  // namespace tavimar::testing
