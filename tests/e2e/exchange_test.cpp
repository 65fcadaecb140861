// The draw history in and out as CSV through the program's command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "data/built_in_history.h"
#include "data/csv/draw_csv.h"
#include "data/decode_history.h"
#include "data/store_file.h"
#include "e2e/script_run.h"
#include "support/csv_files.h"
#include "support/history_blocks.h"
#include "support/temp_folder.h"

namespace tavimar::testing {
namespace {

// Everything in the run's folder, links that lead nowhere too.
QStringList FilesOf(const ProgramRun& run) {
  return QDir(QFileInfo(run.DataFile()).absolutePath())
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

TEST(Export, WritesTheBuiltInDrawsWithoutADisplay) {
  const ProgramRun run;
  const RunResult exported = RunWithoutDisplay({"--data", run.DataFile(), "--export", "-"});
  EXPECT_EQ(exported.exitCode, 0);
  EXPECT_EQ(exported.err, "");
  const QByteArray csv = exported.out.toUtf8();
  const QList<QByteArray> lines = csv.split('\n');
  ASSERT_EQ(lines.size(), 874);  // the header, 872 draws and the empty rest after the last line end
  EXPECT_EQ(lines[0], "draw,date,weekday,n1,n2,n3,n4,n5");
  EXPECT_EQ(lines[1], "0,1991-10-04,Friday,7,11,17,22,34");
  EXPECT_EQ(lines[872], "871,1997-08-01,Friday,6,16,18,22,29");
  // Reading changes nothing: no data file, no lock.
  EXPECT_EQ(FilesOf(run), QStringList{});

  const RunResult toFile = run.Run({"--data", run.DataFile(), "--export", run.Path("draws.csv")});
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
  EXPECT_EQ(ReadFile(run.Path("draws.csv")), csv);
}

TEST(Export, WritesTheHistoryOfTheDataFile) {
  const ProgramRun run;
  const std::vector<std::uint8_t> block = SyntheticBlock(1204);
  WriteBytes(run.DataFile().toStdString(), block);
  const RunResult result = run.Run({"--data", run.DataFile(), "--export", "-"});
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
  const RunResult result = run.Run({"--data", run.DataFile(), "--export", run.Path("draws.csv")});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, QString("tavimar5: nothing exported: the draw-history file %1 cannot be used: it is 5405 "
                                "bytes long, but its 1463 draws take 8361 bytes\n")
                            .arg(run.DataFile()));
  EXPECT_EQ(FilesOf(run), QStringList{"draws.dat"});
  EXPECT_EQ(ReadBytes(run.DataFile().toStdString()), damaged);
}

TEST(Export, AWriteThatFailsSaysWhyWithExitCode2) {
  const ProgramRun run;
  const RunResult full = run.Run({"--data", run.DataFile(), "--export", "/dev/full"});
  EXPECT_EQ(full.exitCode, 2);
  EXPECT_EQ(full.err, "tavimar5: cannot write /dev/full: No space left on device\n");

  QFile old(run.Path("draws.csv"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older export\n");
  old.close();
  const RunResult blocked =
      run.Run({"--data", run.DataFile(), "--export", run.Path("draws.csv")}, {}, {.inChild = LimitFilesTo4096Bytes});
  EXPECT_EQ(blocked.exitCode, 2);
  EXPECT_EQ(blocked.err, "tavimar5: cannot write " + run.Path("draws.csv") + ": File too large\n");
  EXPECT_EQ(ReadFile(run.Path("draws.csv")), "an older export\n");
  EXPECT_EQ(FilesOf(run), QStringList{"draws.csv"});  // nothing left aside
}

// Writers of one file side by side each replace it whole, and leave nothing aside.
TEST(Export, ExportsToOneFileAtOnceAllSucceed) {
  const ProgramRun run;
  const QString out = run.Path("out.csv");
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<ProgramProcess>> exports;
    for (int i = 0; i < 6; ++i) {
      exports.push_back(std::make_unique<ProgramProcess>(QStringList{"--data", run.DataFile(), "--export", out}));
    }
    for (const auto& process : exports) {
      const RunResult exported = process->WaitForEnd();
      EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    }
    EXPECT_EQ(ReadFile(out), QByteArray::fromStdString(data::FormatDrawCsv(data::BuiltInHistory())));
    EXPECT_EQ(FilesOf(run), QStringList{"out.csv"});
  }
}

// The draw-history file in use is no place for an export: it would replace the draws with text.
// So --export says, and so does the script's export, which is the window's Export Draws….
TEST(Export, OntoTheDrawHistoryFileInUseIsRefused) {
  const ProgramRun run;
  ASSERT_EQ(run.Script("button 1006\nbutton 1020\nclick 79 353\nclick 79 158\nbutton 1000\n").exitCode, 0);
  const QByteArray kept = ReadFile(run.DataFile());
  ASSERT_TRUE(QFile::link(run.DataFile(), run.Path("another-name.dat")));
  for (const QString& onto : {run.DataFile(), run.Path("another-name.dat")}) {
    SCOPED_TRACE(onto.toStdString());
    const QString refusal = "nothing exported: " + onto + " is the draw-history file in use\n";
    const RunResult exported = run.Run({"--data", run.DataFile(), "--export", onto});
    EXPECT_EQ(exported.exitCode, 2);
    EXPECT_EQ(exported.err, "tavimar5: " + refusal);
    const RunResult scripted = run.Script("export " + onto + "\n");
    EXPECT_EQ(scripted.exitCode, 2);
    EXPECT_EQ(scripted.err, "<stdin>:1: export: " + refusal);
    EXPECT_EQ(ReadFile(run.DataFile()), kept);
  }
}

// An export through a symbolic link writes the file the link leads to and leaves the link as it
// is: a link that leads to no file yet makes that file, and links that lead round in a loop are
// refused. The script's export, which is the window's Export Draws…, writes the same way.
TEST(Export, ThroughASymbolicLinkWritesWhereItLeadsAndKeepsTheLink) {
  const QByteArray csv = QByteArray::fromStdString(data::FormatDrawCsv(data::BuiltInHistory()));
  for (const bool script : {false, true}) {
    SCOPED_TRACE(script ? "export of a script" : "--export");
    const ProgramRun run;
    const auto exportTo = [&run, script](const QString& path) {
      return script ? run.Script("export " + path + "\n") : run.Run({"--data", run.DataFile(), "--export", path});
    };
    const QString refusal = script ? "<stdin>:1: export: " : "tavimar5: ";
    ASSERT_EQ(::symlink("new.csv", run.Path("dangling.csv").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("loop-b", run.Path("loop-a").toLocal8Bit().constData()), 0);
    ASSERT_EQ(::symlink("loop-a", run.Path("loop-b").toLocal8Bit().constData()), 0);

    const RunResult dangling = exportTo(run.Path("dangling.csv"));
    EXPECT_EQ(dangling.exitCode, 0) << dangling.err.toStdString();
    EXPECT_EQ(QFileInfo(run.Path("dangling.csv")).symLinkTarget(), run.Path("new.csv"));
    EXPECT_EQ(ReadFile(run.Path("new.csv")), csv);

    const RunResult loop = exportTo(run.Path("loop-a"));
    EXPECT_EQ(loop.exitCode, 2);
    EXPECT_EQ(loop.err, refusal + "cannot write " + run.Path("loop-a") +
                            ": it is a symbolic link that leads round in a loop, to no file\n");
    EXPECT_EQ(QFileInfo(run.Path("loop-a")).symLinkTarget(), run.Path("loop-b"));
    EXPECT_EQ(QFileInfo(run.Path("loop-b")).symLinkTarget(), run.Path("loop-a"));
    EXPECT_EQ(FilesOf(run), (QStringList{"dangling.csv", "loop-a", "loop-b", "new.csv"}));
  }
  // A link to where the draw-history file would be is no place for an export either.
  const ProgramRun run;
  ASSERT_EQ(::symlink("draws.dat", run.Path("to-the-history.csv").toLocal8Bit().constData()), 0);
  const RunResult onto = run.Run({"--data", run.DataFile(), "--export", run.Path("to-the-history.csv")});
  EXPECT_EQ(onto.exitCode, 2);
  EXPECT_EQ(onto.err,
            "tavimar5: nothing exported: " + run.Path("to-the-history.csv") + " is the draw-history file in use\n");
  EXPECT_EQ(FilesOf(run), QStringList{"to-the-history.csv"});
}

// ASSERT needs a function that returns void, and a failure in here ends this helper but not the
// test that called it. The file is closed on return, so the program started next reads the whole
// text; opening it again cuts off what it held before.
void WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(text), text.size());
}

// Tests call this once for the input and again for the expected text, so the same count has to
// give the same draws each time.
QByteArray CsvOf(int drawCount) {
  return QByteArray::fromStdString(data::FormatDrawCsv(Decoded(SyntheticBlock(drawCount))));
}

// The draws that a data file holds, as the export writes them.
std::string HistoryOf(const QString& dataFile) {
  const data::StoredHistory stored = data::ReadStoreFile(dataFile.toStdString());
  // A file that cannot be used gives its reason in place of the CSV, so a failed comparison prints
  // why instead of reading an empty optional.
  return stored.history ? data::FormatDrawCsv(*stored.history) : "no history: " + stored.reason;
}

TEST(Import, ReplacesTheHistoryAndKeepsTheOneBeforeAsTheBackup) {
  const ProgramRun run;
  WriteText(run.Path("a.csv"), CsvOf(1204));
  const RunResult first = run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")});
  EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
  EXPECT_EQ(first.out, "imported 1 204 draws (332 more than before)\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(HistoryOf(run.DataFile()), CsvOf(1204).toStdString());
  // The built-in draws were no file: they are the backup.
  EXPECT_EQ(FilesOf(run), (QStringList{"a.csv", "draws.dat", "draws.dat.bak"}));
  EXPECT_EQ(HistoryOf(run.DataFile() + ".bak"), data::FormatDrawCsv(data::BuiltInHistory()));
  const QByteArray kept = ReadFile(run.DataFile());

  // From standard input, with fewer draws; the file before is the backup.
  const RunResult second = run.Run({"--data", run.DataFile(), "--import", "-"}, CsvOf(1000));
  EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
  EXPECT_EQ(second.out, "imported 1 000 draws (204 fewer than before)\n");
  EXPECT_EQ(HistoryOf(run.DataFile()), CsvOf(1000).toStdString());
  EXPECT_EQ(ReadFile(run.DataFile() + ".bak"), kept);

  // The program starts on the imported draws.
  const RunResult state = run.Script("state\n");
  EXPECT_TRUE(state.out.contains(" count=1000 ")) << state.out.toStdString();
}

// Exported, then imported as it is or as a spreadsheet saves it: the file is not even written.
TEST(Import, TheRoundTripLeavesTheDataFileByteForByte) {
  const ProgramRun run;
  WriteText(run.Path("a.csv"), CsvOf(1204));
  ASSERT_EQ(run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")}).exitCode, 0);
  const QByteArray stored = ReadFile(run.DataFile());
  ASSERT_EQ(run.Run({"--data", run.DataFile(), "--export", run.Path("out.csv")}).exitCode, 0);
  const RunResult again = run.Run({"--data", run.DataFile(), "--import", run.Path("out.csv")});
  EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_EQ(again.out,
            "nothing imported: the 1 204 draws of " + run.Path("out.csv") + " are the history in use already\n");

  QByteArray edited;
  for (const QByteArray& line : ReadFile(run.Path("out.csv")).split('\n')) {
    if (!line.isEmpty()) edited += "\"" + line.split(',').join("\",\"") + "\"\r\n";
  }
  WriteText(run.Path("edited.csv"), edited);
  const RunResult spreadsheet = run.Run({"--data", run.DataFile(), "--import", run.Path("edited.csv")});
  EXPECT_EQ(spreadsheet.exitCode, 0) << spreadsheet.err.toStdString();
  EXPECT_TRUE(spreadsheet.out.startsWith("nothing imported: the 1 204 draws")) << spreadsheet.out.toStdString();
  EXPECT_EQ(ReadFile(run.DataFile()), stored);
  EXPECT_EQ(FilesOf(run), (QStringList{"a.csv", "draws.dat", "draws.dat.bak", "edited.csv", "out.csv"}));
}

TEST(Import, AFileWithAFaultChangesNothing) {
  const ProgramRun run;
  struct Case {
    const char* name;
    QByteArray text;
    QString error;
  };
  const Case cases[] = {
      {"a date that is not the calendar's", CsvOf(872) + "872,2026-12-18,Monday,1,2,3,4,5\n",
       "line 874: 2026-12-18 is not the date of draw 872, which falls on Monday 1997-08-04 (column 2)"},
      {"207 draws", CsvOf(208).left(CsvOf(208).lastIndexOf('\n', -2) + 1),
       "line 209: the file ends after 207 draws; a draw history needs at least 208 (column 1)"},
      {"a number twice", "1,2,3,4,5\n1,2,3,4,4\n", "line 2: 4 appears twice in this draw (column 5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(run.Path("bad.csv"), c.text);
    const RunResult result = run.Run({"--data", run.DataFile(), "--import", run.Path("bad.csv")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tavimar5: nothing imported from " + run.Path("bad.csv") + ": " + c.error + "\n");
    EXPECT_EQ(FilesOf(run), QStringList{"bad.csv"});
  }
  const RunResult missing = run.Run({"--data", run.DataFile(), "--import", run.Path("none.csv")});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err,
            "tavimar5: nothing imported: cannot open " + run.Path("none.csv") + ": No such file or directory\n");
}

// A data file that does not hold a sound history is never overwritten, not even by an import.
TEST(Import, LeavesADamagedDataFileAsItIs) {
  const ProgramRun run;
  const std::vector<std::uint8_t> damaged(5405, 7);
  WriteBytes(run.DataFile().toStdString(), damaged);
  WriteText(run.Path("a.csv"), CsvOf(1204));
  const RunResult result = run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, QString("tavimar5: nothing imported: the draw-history file %1 cannot be used: it is 5405 "
                                "bytes long, but its 1463 draws take 8361 bytes\n")
                            .arg(run.DataFile()));
  EXPECT_EQ(ReadBytes(run.DataFile().toStdString()), damaged);
  EXPECT_EQ(FilesOf(run), (QStringList{"a.csv", "draws.dat"}));
}

QString CsvFile(const char* name) { return QString::fromStdString(CsvFilePath(name)); }

// The draws go through a stored block and back, so the expected text is made from a decoded
// history, just like that of HistoryOf().
std::string CsvOfDraws(std::vector<data::DrawRecord> draws) { return data::FormatDrawCsv(Decoded(BlockOf(draws))); }

// A file of the newest draws, as a results page or a spreadsheet gives them, goes on from the
// history in use; once in, the same file adds nothing.
TEST(Import, AddsTheNewestDrawsOfAFileFromASpreadsheet) {
  const ProgramRun run;
  const RunResult added = run.Run({"--data", run.DataFile(), "--import", CsvFile("gnumeric-newest-20.csv")});
  EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
  EXPECT_EQ(added.out, "added 20 draws after Friday August 1, 1997: 892 draws\n");
  EXPECT_EQ(added.err, "");
  EXPECT_EQ(HistoryOf(run.DataFile()), CsvOfDraws(BuiltInAndNewerDraws()));
  const QByteArray kept = ReadFile(run.DataFile());

  const RunResult again = run.Run({"--data", run.DataFile(), "--import", CsvFile("results-page-newest-first.csv")});
  EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_EQ(again.out, "nothing imported: the 20 draws of " + CsvFile("results-page-newest-first.csv") +
                           " are in the history in use already\n");
  EXPECT_EQ(ReadFile(run.DataFile()), kept);
  EXPECT_EQ(FilesOf(run), (QStringList{"draws.dat", "draws.dat.bak"}));

  // One more draw, from standard input with a semicolon a field: the file before is the backup.
  const QByteArray oneMore = "draw;date;n1;n2;n3;n4;n5\r\n892;08.09.1997;1;2;3;4;5\r\n";
  const RunResult more = run.Run({"--data", run.DataFile(), "--import", "-"}, oneMore);
  EXPECT_EQ(more.exitCode, 0) << more.err.toStdString();
  EXPECT_EQ(more.out, "added 1 draw after Friday September 5, 1997: 893 draws\n");
  EXPECT_EQ(ReadFile(run.DataFile() + ".bak"), kept);
  EXPECT_TRUE(run.Script("state\n").out.contains(" count=893 "));
  EXPECT_EQ(run.Run({"--data", run.DataFile(), "--import", "-"}, oneMore).out,
            "nothing imported: the 1 draw of standard input is in the history in use already\n");
}

TEST(Import, AFileThatDisagreesWithTheHistoryOrLeavesAGapChangesNothing) {
  const ProgramRun run;
  struct Case {
    const char* file;
    const char* error;
  };
  const Case cases[] = {{"overlap-disagrees.csv", kDisagreesFault}, {"gap.csv", kGapFault}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const RunResult result = run.Run({"--data", run.DataFile(), "--import", CsvFile(c.file)});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tavimar5: nothing imported from " + CsvFile(c.file) + ": " + c.error + "\n");
    EXPECT_EQ(FilesOf(run), QStringList{});
  }

  // Once the history holds the draws before it, the file with the gap has no gap.
  const RunResult whole = run.Run({"--data", run.DataFile(), "--import", CsvFile("gnumeric-whole-history.csv")});
  EXPECT_EQ(whole.out, "imported 892 draws (20 more than before)\n");
  const RunResult gap = run.Run({"--data", run.DataFile(), "--import", CsvFile("gap.csv")});
  EXPECT_EQ(gap.exitCode, 0) << gap.err.toStdString();
  EXPECT_EQ(gap.out,
            "nothing imported: the 17 draws of " + CsvFile("gap.csv") + " are in the history in use already\n");
}

// Five numbers a line are the history from the first draw: the program says which dates it gives
// them, so that a file of the last 300 draws is not dated from 1991 without a word.
TEST(Import, SaysHowAFileOfNumbersAloneIsDated) {
  const ProgramRun run;
  const std::vector<data::DrawRecord> draws = BuiltInAndNewerDraws();
  QByteArray numbers;
  for (std::size_t j = 0; j < 300; ++j) {
    for (const std::uint8_t n : draws[j].numbers) numbers += QByteArray::number(n) + ",";
    numbers.back() = '\n';
  }
  WriteText(run.Path("last 300.csv"), numbers);
  const RunResult result = run.Run({"--data", run.DataFile(), "--import", run.Path("last 300.csv")});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.out,
            "imported 300 draws (572 fewer than before), dated by the draw calendar: Friday October 4, "
            "1991 to Tuesday August 16, 1994\n");
}

// An import that saved the draws, but whose answer reached nobody, ends with exit code 3: saved
// all the same. One that changed nothing and could not say so ends with 2.
TEST(Import, AnAnswerThatDoesNotGetThroughAfterTheSaveIsExitCode3) {
  struct Output {
    const char* name;
    void (*setUp)();
    const char* cause;
  };
  const Output outputs[] = {
      {"a full disk", OutputToAFullDisk, "No space left on device"},
      {"no standard output", WithoutStandardOutput, "it was closed when the program started"},
  };
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.name);
    const ProgramRun run;
    WriteText(run.Path("a.csv"), CsvOf(1204));
    const QString unanswered = QString("tavimar5: cannot write to standard output: %1\n").arg(output.cause);
    const RunResult saved =
        run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")}, {}, {.inChild = output.setUp});
    EXPECT_EQ(saved.exitCode, 3);
    EXPECT_EQ(saved.err, unanswered);
    EXPECT_EQ(HistoryOf(run.DataFile()), CsvOf(1204).toStdString());
    // The built-in draws that the first save replaced are its backup.
    EXPECT_EQ(FilesOf(run), (QStringList{"a.csv", "draws.dat", "draws.dat.bak"}));

    const RunResult same =
        run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")}, {}, {.inChild = output.setUp});
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_EQ(same.err, unanswered);
  }
}

TEST(Import, RefusesWhileACopyRunsOnTheFile) {
  const ProgramRun run;
  ProgramProcess live = run.Live();
  ASSERT_TRUE(live.Answers());
  WriteText(run.Path("a.csv"), CsvOf(1204));
  const RunResult refused = run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.err, "tavimar5: nothing imported: a copy of the program already runs on " + run.DataFile() +
                             ", and only that copy saves draws\n");
  EXPECT_FALSE(QFile::exists(run.DataFile()));
  EXPECT_EQ(live.Finish().exitCode, 0);

  // Once it has ended, the import goes through.
  EXPECT_EQ(run.Run({"--data", run.DataFile(), "--import", run.Path("a.csv")}).exitCode, 0);
}

}  // namespace
}  // namespace tavimar::testing
