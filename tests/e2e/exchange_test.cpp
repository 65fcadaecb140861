// The draw history in and out as CSV through the program's command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/decode_history.h"
#include "data/draw_csv.h"
#include "e2e/script_run.h"
#include "support/history_blocks.h"
#include "support/temp_folder.h"

namespace tavimar::testing {
namespace {

QStringList FilesOf(const ProgramRun& run) {
  return QDir(QFileInfo(run.DataFile()).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

TEST(Export, WritesTheBuiltInDrawsWithoutADisplay) {
  const ProgramRun run;
  QProcessEnvironment noDisplay = OffscreenEnvironment();
  noDisplay.remove("QT_QPA_PLATFORM");
  QProcess program;
  program.setProcessEnvironment(noDisplay);
  program.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--export", "-"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(program.readAllStandardError(), "");
  const QByteArray csv = program.readAllStandardOutput();
  const QList<QByteArray> lines = csv.split('\n');
  ASSERT_EQ(lines.size(), 874);  // the header, 872 draws and the empty rest after the last line end
  EXPECT_EQ(lines[0], "draw,date,weekday,n1,n2,n3,n4,n5");
  EXPECT_EQ(lines[1], "0,1991-10-04,Friday,7,11,17,22,34");
  EXPECT_EQ(lines[872], "871,1997-08-01,Friday,6,16,18,22,29");
  // Reading changes nothing: no data file, no lock.
  EXPECT_EQ(FilesOf(run), QStringList{});

  const ScriptResult toFile = run.Run({"--data", run.DataFile(), "--export", run.Path("draws.csv")});
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
  EXPECT_EQ(ReadFile(run.Path("draws.csv")), csv);
}

TEST(Export, WritesTheHistoryOfTheDataFile) {
  const ProgramRun run;
  const std::vector<std::uint8_t> block = SyntheticBlock(1204);
  WriteBytes(run.DataFile().toStdString(), block);
  const ScriptResult result = run.Run({"--data", run.DataFile(), "--export", "-"});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.out.toStdString(), data::FormatDrawCsv(Decoded(block)));
  EXPECT_EQ(result.Lines().size(), 1205);
}

// A data file that does not hold a sound history is not exported, nor set aside: reading it
// changes nothing.
TEST(Export, RefusesADamagedDataFileAndLeavesItAsItIs) {
  const ProgramRun run;
  const std::vector<std::uint8_t> damaged(5405, 7);
  WriteBytes(run.DataFile().toStdString(), damaged);
  const ScriptResult result = run.Run({"--data", run.DataFile(), "--export", run.Path("draws.csv")});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, QString("tavimar5: nothing exported: the draw-history file %1 cannot be used: it is 5405 "
                                "bytes long, but its 1463 draws take 8361 bytes\n")
                            .arg(run.DataFile()));
  EXPECT_EQ(FilesOf(run), QStringList{"draws.dat"});
  EXPECT_EQ(ReadBytes(run.DataFile().toStdString()), damaged);
}

TEST(Export, AWriteThatFailsSaysWhyWithExitCode2) {
  const ProgramRun run;
  const ScriptResult full = run.Run({"--data", run.DataFile(), "--export", "/dev/full"});
  EXPECT_EQ(full.exitCode, 2);
  EXPECT_EQ(full.err, "tavimar5: cannot write /dev/full: No space left on device\n");

  QFile old(run.Path("draws.csv"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older export\n");
  old.close();
  ASSERT_TRUE(QDir().mkdir(run.Path("draws.csv.new")));
  const ScriptResult blocked = run.Run({"--data", run.DataFile(), "--export", run.Path("draws.csv")});
  EXPECT_EQ(blocked.exitCode, 2);
  EXPECT_TRUE(blocked.err.startsWith("tavimar5: cannot write " + run.Path("draws.csv"))) << blocked.err.toStdString();
  EXPECT_EQ(ReadFile(run.Path("draws.csv")), "an older export\n");
}

}  // namespace
}  // namespace tavimar::testing
