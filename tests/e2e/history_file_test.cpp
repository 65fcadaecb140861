// The draw-history file through the program: a draw saved on the Enter New Data screen is there
// after a restart, a damaged file is set aside, and a save that cannot be written changes nothing.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "data/built_in_history.h"
#include "data/checksum_trailer.h"
#include "data/csv/draw_csv.h"
#include "e2e/script_run.h"
#include "e2e/system_call_shim.h"
#include "support/history_blocks.h"

namespace tavimar::testing {
namespace {

QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// The built-in draws as a save writes them.
QByteArray BuiltInStoreFile() { return Bytes(data::WithTrailer(data::BuiltInHistoryBlock())); }

QStringList FilesOf(const ProgramRun& run) {
  return QDir(QFileInfo(run.DataFile()).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// The line of `texts` output that starts at (x, y).
QString TextAt(const RunResult& result, int x, int y) {
  const QString start = QString("%1 %2 ").arg(x).arg(y);
  for (const QString& line : result.Lines()) {
    if (line.startsWith(start)) return line;
  }
  return "nothing at " + start;
}

QString StateLine(const RunResult& result) {
  for (const QString& line : result.Lines()) {
    if (line.startsWith("view=")) return line;
  }
  return "no state line";
}

// Clicks on the numbers' cells of the Enter New Data grid.
QString ClickOn(std::initializer_list<int> numbers) {
  QString script;
  for (const int n : numbers)
    script += QString("click %1 %2\n").arg(41 * ((n - 1) / 7) + 79).arg(39 * ((n - 1) % 7) + 158);
  return script;
}

// On the data-entry calendar, opened on slot 208 (Friday August 1, 1997: 6 16 18 22 29), this
// changes that draw to 1 16 18 22 29 and then adds the next draw, 2 9 17 25 31.
const QString kChangeAndAdd = "button 1006\nbutton 1020\n" + ClickOn({6, 1}) +
                              "button 1000\nbutton 1022\nbutton 1020\n" + ClickOn({31, 2, 17, 9, 25}) +
                              "button 1000\nstate\n";

TEST(HistoryFile, ASavedDrawIsThereAfterARestart) {
  const ProgramRun run;
  const RunResult saving = run.Script(kChangeAndAdd);
  ASSERT_EQ(saving.exitCode, 0) << saving.err.toStdString();
  EXPECT_EQ(saving.err, "");
  EXPECT_TRUE(StateLine(saving).startsWith("view=7 ")) << StateLine(saving).toStdString();
  EXPECT_TRUE(StateLine(saving).contains(" slot=208 count=873 ")) << StateLine(saving).toStdString();
  // Header and draws, then the 8-byte checksum trailer; the first save made the file, the second
  // kept what it replaced as the backup.
  EXPECT_EQ(QFileInfo(run.DataFile()).size(), 1046 + 5 * 873 + 8);
  EXPECT_EQ(QFileInfo(run.DataFile() + ".bak").size(), 1046 + 5 * 872 + 8);
  EXPECT_EQ(FilesOf(run), (QStringList{"draws.dat", "draws.dat.bak"}));

  // The next run finds both: the added draw at slot 208, the changed one before it.
  const RunResult added = run.Script("state\nbutton 1006\ntexts\n");
  ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
  EXPECT_TRUE(StateLine(added).contains(" count=873 ")) << StateLine(added).toStdString();
  EXPECT_EQ(TextAt(added, 320, 96), R"(320 96 Yellow "                  Monday August  4, 1997")");
  EXPECT_EQ(TextAt(added, 351, 168), R"(351 168 Blue "  2 ")");
  EXPECT_EQ(TextAt(added, 571, 168), R"(571 168 Blue " 31 ")");
  const RunResult changed = run.Script("button 1006\nbutton 1021\ntexts\n");
  EXPECT_EQ(TextAt(changed, 320, 96), R"(320 96 Yellow "                  Friday August  1, 1997")");
  EXPECT_EQ(TextAt(changed, 351, 168), R"(351 168 Blue "  1 ")");
  EXPECT_EQ(TextAt(changed, 406, 168), R"(406 168 Blue " 16 ")");
}

TEST(HistoryFile, ADamagedFileIsSetAsideWithAMessageAndTheBuiltInDrawsAreUsed) {
  const ProgramRun run;
  const QByteArray damaged(5405, '\x07');
  WriteFile(run.DataFile(), damaged);
  const RunResult result = run.Script("state\n");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(StateLine(result).contains(" count=872 ")) << StateLine(result).toStdString();
  // Seven in each header byte: 7 * 208 + 7 draws, which would take 1046 + 5 * 1463 bytes.
  EXPECT_TRUE(result.err.contains(QString("tavimar5: The draw-history file %1 cannot be used: it is 5405 bytes long, "
                                          "but its 1463 draws take 8361 bytes. It has been renamed to %1.damaged. The "
                                          "program goes on with its built-in draws.\n")
                                      .arg(run.DataFile())))
      << result.err.toStdString();
  EXPECT_EQ(ReadFile(run.DataFile() + ".damaged"), damaged);
  EXPECT_FALSE(QFile::exists(run.DataFile()));
}

// Saving on slot 208 of a fresh run: 6 16 18 22 29 becomes 1 16 18 22 29, on line 5.
const QString kSaveAChange = "button 1006\nbutton 1020\n" + ClickOn({6, 1}) + "button 1000\nstate\n";

// A save that cannot be written says why, as the window would, and ends the script at its line
// (`line` of the script) with exit code 2.
void ExpectRefused(const RunResult& result, const QString& reason, int line = 5) {
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.err.contains("tavimar5: The draw could not be saved: " + reason +
                                  ". Nothing has been changed, and the numbers stay on the screen, so that you can "
                                  "try again.\n"))
      << result.err.toStdString();
  EXPECT_TRUE(result.err.endsWith(QString("<stdin>:%1: the draws were not saved: %2\n").arg(line).arg(reason)))
      << result.err.toStdString();
  EXPECT_EQ(StateLine(result), "no state line");  // went no further
}

// The program as a user who may not write in its folder: root, which may write anywhere, runs it
// as nobody. Nobody may not enter the folders of a clone in /root or of a private temporary
// folder, so the program and its data go to a folder of their own that anyone may enter.
class NobodysCopy {
 public:
  NobodysCopy() : folder_("/tmp/tavimar5-nobody-XXXXXX") {
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ready_ = folder_.isValid() && QFile::setPermissions(folder_.path(), open) && QDir(folder_.path()).mkdir("data") &&
             QFile::copy(TAVIMAR5_PROGRAM, Program()) && QFile::setPermissions(Program(), open);
  }
  bool Ready() const { return ready_; }
  QString Program() const { return folder_.filePath("tavimar5"); }
  QString Data() const { return folder_.filePath("data"); }

 private:
  QTemporaryDir folder_;
  bool ready_ = false;
};

constexpr int kCannotBecomeNobody = 125;

void AsAnOrdinaryUser() {
  if (::geteuid() != 0) return;
  if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(kCannotBecomeNobody);
}

TEST(HistoryFile, ASaveInAReadOnlyFolderChangesNothing) {
  const NobodysCopy copy;
  if (!copy.Ready()) GTEST_SKIP() << "cannot copy the program to a folder of /tmp that anyone may enter";
  const QString data = copy.Data() + "/draws.dat";
  ASSERT_TRUE(QFile::setPermissions(copy.Data(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
  const RunResult result = RunToEnd({"--data", data, "--script", "-"}, kSaveAChange.toUtf8(),
                                    {.program = copy.Program(), .inChild = AsAnOrdinaryUser});
  QFile::setPermissions(copy.Data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (result.exitCode == kCannotBecomeNobody) GTEST_SKIP() << "cannot run the program as user nobody";
  ExpectRefused(result, QString("the folder %1 cannot be written (Permission denied)").arg(copy.Data()));
  EXPECT_EQ(QDir(copy.Data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// A file that cannot be read may well be sound: it is left where it is, and nothing replaces it.
TEST(HistoryFile, AFileThatCannotBeReadIsLeftAsItIs) {
  const NobodysCopy copy;
  if (!copy.Ready()) GTEST_SKIP() << "cannot copy the program to a folder of /tmp that anyone may enter";
  ASSERT_TRUE(QFile::setPermissions(copy.Data(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
  const QString data = copy.Data() + "/draws.dat";
  const RunResult made =
      RunToEnd({"--data", data, "--script", "-"}, kSaveAChange.toUtf8(), {.program = copy.Program()});
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  const QByteArray sound = ReadFile(data);
  ASSERT_TRUE(QFile::setPermissions(data, {}));  // nobody may read it

  const RunResult result = RunToEnd({"--data", data, "--script", "-"}, kSaveAChange.toUtf8(),
                                    {.program = copy.Program(), .inChild = AsAnOrdinaryUser});
  if (result.exitCode == kCannotBecomeNobody) GTEST_SKIP() << "cannot run the program as user nobody";
  EXPECT_TRUE(result.err.contains(QString("tavimar5: The draw-history file %1 cannot be used: it cannot be read "
                                          "(Permission denied). It may well be sound, so it is left as it is, and "
                                          "no draw is saved in it. The program goes on with its built-in draws.\n")
                                      .arg(data)))
      << result.err.toStdString();
  ExpectRefused(result,
                QString("the draw-history file %1 could not be used at start-up and is left as it is").arg(data));
  const RunResult exported =
      RunToEnd({"--data", data, "--export", "-"}, {}, {.program = copy.Program(), .inChild = AsAnOrdinaryUser});
  EXPECT_EQ(exported.exitCode, 2);
  EXPECT_EQ(exported.out, "");
  QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_EQ(ReadFile(data), sound);
  EXPECT_FALSE(QFile::exists(data + ".damaged"));
}

// A copy that cannot hold the lock could be one of two writing the file: it saves nothing.
TEST(HistoryFile, WithoutItsLockACopySavesNothing) {
  const ProgramRun run;
  ASSERT_TRUE(QDir().mkdir(run.DataFile() + ".lock"));
  const RunResult result = run.Script(kSaveAChange);
  const QString lock = run.DataFile() + ".lock";
  EXPECT_TRUE(result.err.startsWith("tavimar5: The lock file " + lock +
                                    " cannot be used (Is a directory), so another copy "
                                    "of the program could be changing " +
                                    run.DataFile() +
                                    " unseen. This copy saves "
                                    "no draws.\n"))
      << result.err.toStdString();
  ExpectRefused(result,
                "the lock file " + lock + " cannot be used (Is a directory), and without it this copy saves no draws");
  EXPECT_EQ(FilesOf(run), QStringList{"draws.dat.lock"});
}

// Whatever saves the draws into a read-only file (a draw entered, an import, an undo) is refused,
// and the script ends at the line that saved.
TEST(HistoryFile, ASaveIntoAReadOnlyFileEndsTheScript) {
  const ProgramRun run;
  const QString addADraw = "button 1006\nbutton 1022\nbutton 1020\n" + ClickOn({2, 9, 17, 25, 31}) + "button 1000\n";
  ASSERT_EQ(run.Script(kSaveAChange).exitCode, 0);
  ASSERT_EQ(run.Script(addADraw).exitCode, 0);  // the change kept as the backup
  const RunResult exported = run.Run({"--data", run.DataFile(), "--export", "-"});
  WriteFile(run.Path("first 300.csv"), exported.Lines().mid(0, 301).join('\n').toUtf8() + "\n");
  ASSERT_TRUE(QFile::setPermissions(run.DataFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const QByteArray kept = ReadFile(run.DataFile());
  struct Case {
    const char* name;
    QString script;
    int line;
  };
  const Case cases[] = {
      {"a draw entered", addADraw + "state\n", 9},
      {"an import", "import " + run.Path("first 300.csv") + "\nok\nstate\n", 2},
      {"an undo", "undo\nok\nstate\n", 2},
  };
  const QString reason = run.DataFile() + " is read-only, and a read-only file is never replaced";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult result = run.Script(c.script);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.endsWith(QString("<stdin>:%1: the draws were not saved: %2\n").arg(c.line).arg(reason)))
        << result.err.toStdString();
    EXPECT_EQ(StateLine(result), "no state line");
    EXPECT_EQ(ReadFile(run.DataFile()), kept);
  }
}

// A disk that fills up while the file is written: it may grow to 4096 bytes only (SIGXFSZ
// ignored, as a full disk gives no signal either).
TEST(HistoryFile, ASaveOnAFullDiskLeavesTheOlderFileWhole) {
  const ProgramRun run;
  ASSERT_EQ(run.Script(kSaveAChange).exitCode, 0);  // the older file, with the change
  const QByteArray older = ReadFile(run.DataFile());
  ASSERT_EQ(older.size(), 5406 + 8);

  const QString addADraw =
      "button 1006\nbutton 1022\nbutton 1020\n" + ClickOn({1, 16, 18, 22, 29}) + "button 1000\nstate\n";
  const RunResult result =
      run.Run({"--data", run.DataFile(), "--script", "-"}, addADraw.toUtf8(), {.inChild = LimitFilesTo4096Bytes});
  ExpectRefused(result, QString("cannot write the new copy of %1: File too large").arg(run.DataFile()), 9);
  EXPECT_EQ(ReadFile(run.DataFile()), older);
  EXPECT_EQ(ReadFile(run.DataFile() + ".bak"), BuiltInStoreFile());  // as the first save left it
  EXPECT_EQ(FilesOf(run), (QStringList{"draws.dat", "draws.dat.bak"}));
}

// The backup is made under a name of its own and then takes the older one's place: a backup that
// cannot be made (a full disk) stops the save, and the older backup stays.
TEST(HistoryFile, ABackupThatCannotBeMadeStopsTheSaveAndKeepsTheOlderOne) {
  const ProgramRun run;
  ASSERT_EQ(run.Script(kSaveAChange).exitCode, 0);
  const QString addADraw =
      "button 1006\nbutton 1022\nbutton 1020\n" + ClickOn({1, 16, 18, 22, 29}) + "button 1000\nstate\n";
  ASSERT_EQ(run.Script(addADraw).exitCode, 0);
  const QByteArray file = ReadFile(run.DataFile());
  const QByteArray backup = ReadFile(run.DataFile() + ".bak");
  ASSERT_NE(file, backup);

  const RunResult result = run.Script(addADraw, {WithSystemCallShim(OffscreenEnvironment(), "backup-link-fails")});
  ExpectRefused(result, QString("cannot keep the old file as %1.bak: No space left on device").arg(run.DataFile()), 9);
  EXPECT_EQ(ReadFile(run.DataFile()), file);
  EXPECT_EQ(ReadFile(run.DataFile() + ".bak"), backup);
  EXPECT_EQ(FilesOf(run), (QStringList{"draws.dat", "draws.dat.bak"}));
}

// A folder in the backup's place can hold no backup: the draws are saved without one, and the user
// is told once.
TEST(HistoryFile, AFolderInTheBackupsPlaceIsSaidOnceAndTheDrawsAreSaved) {
  const ProgramRun run;
  ASSERT_EQ(run.Script(kSaveAChange).exitCode, 0);
  ASSERT_TRUE(QFile::remove(run.DataFile() + ".bak"));
  ASSERT_TRUE(QDir().mkdir(run.DataFile() + ".bak"));
  const QString addTwoDraws = "button 1006\nbutton 1022\nbutton 1020\n" + ClickOn({1, 16, 18, 22, 29}) +
                              "button 1000\nbutton 1022\nbutton 1020\n" + ClickOn({2, 9, 17, 25, 31}) +
                              "button 1000\nstate\n";
  const RunResult result = run.Script(addTwoDraws);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(StateLine(result).contains(" count=874 ")) << StateLine(result).toStdString();
  EXPECT_EQ(result.err, QString("tavimar5: No backup of the draw history is kept: the old file cannot be kept as "
                                "%1.bak, which is a folder.\n")
                            .arg(run.DataFile()));
  EXPECT_TRUE(QFileInfo(run.DataFile() + ".bak").isDir());
}

// While the built-in draws are in use (there is no file), the first save keeps them as the
// backup where there is none yet; a backup that is there (an earlier run set a damaged file
// aside) stays. Every save does so: a draw entered, an import from the window, --import.
TEST(HistoryFile, TheFirstSaveKeepsTheBuiltInDrawsAsTheBackupWhereThereIsNone) {
  const QByteArray older = Bytes(data::WithTrailer(SyntheticBlock(900)));
  const auto withFile = [](const ProgramRun& run) {
    WriteFile(run.Path("new.csv"), QByteArray::fromStdString(data::FormatDrawCsv(Decoded(SyntheticBlock(1204)))));
    return run.Path("new.csv");
  };
  struct Save {
    const char* name;
    std::function<RunResult(const ProgramRun&)> save;
    int draws;
    QStringList otherFiles;
  };
  const Save saves[] = {
      {"a draw entered", [](const ProgramRun& run) { return run.Script(kSaveAChange); }, 872, {}},
      {"an import from the window",
       [&](const ProgramRun& run) { return run.Script("import " + withFile(run) + "\ndialog\nok\nstate\n"); },
       1204,
       {"new.csv"}},
      {"--import",
       [&](const ProgramRun& run) {
         return run.Run({"--data", run.DataFile(), "--import", withFile(run)});
       },
       1204,
       {"new.csv"}},
  };
  for (const bool backupThere : {false, true}) {
    for (const Save& save : saves) {
      SCOPED_TRACE(std::string(save.name) + (backupThere ? ", a backup there" : ""));
      const ProgramRun run;
      if (backupThere) WriteFile(run.DataFile() + ".bak", older);
      const RunResult result = save.save(run);
      ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
      EXPECT_EQ(QFileInfo(run.DataFile()).size(), 1046 + 5 * save.draws + 8);
      EXPECT_EQ(ReadFile(run.DataFile() + ".bak"), backupThere ? older : BuiltInStoreFile());
      EXPECT_EQ(FilesOf(run), QStringList({"draws.dat", "draws.dat.bak"}) + save.otherFiles);
    }
  }
}

// The questions say what becomes of the backup: the history in use is kept there, or the older
// one there stays. After the first save from the built-in draws, Undo goes back to them.
TEST(HistoryFile, TheQuestionsSayWhatBecomesOfTheBackup) {
  const QString kReplace = R"(text "Replace the 872 draws with the 1 204 draws of new.csv? )";
  const QString kUndo = R"(text "Go back to the %1 draws kept before the last save? )";
  struct Case {
    const char* name;
    bool backupThere;
    QString script;
    QStringList texts;
    int draws;  // in use at the end
  };
  const Case cases[] = {
      {"an import and its undo",
       false,
       "import new.csv\ndialog\nok\nundo\ndialog\nok\nstate\n",
       {kReplace + R"(The current history is kept as draws.dat.bak.")",
        kUndo.arg(872) + R"(The 1 204 draws in use now are kept as draws.dat.bak.")"},
       872},
      {"an import and its undo, a backup there",
       true,
       "import new.csv\ndialog\nok\nundo\ndialog\nok\nstate\n",
       {kReplace + R"(draws.dat.bak keeps the older history it holds.")",
        kUndo.arg(900) + R"(The 1 204 draws in use now are kept as draws.dat.bak.")"},
       900},
      {"an undo, a backup there",
       true,
       "undo\ndialog\nok\nstate\n",
       {kUndo.arg(900) + R"(draws.dat.bak keeps the older history it holds.")"},
       900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run;
    WriteFile(run.Path("new.csv"), QByteArray::fromStdString(data::FormatDrawCsv(Decoded(SyntheticBlock(1204)))));
    if (c.backupThere) WriteFile(run.DataFile() + ".bak", Bytes(data::WithTrailer(SyntheticBlock(900))));
    const RunResult result = run.Script(QString(c.script).replace("new.csv", run.Path("new.csv")));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    QStringList texts;
    for (const QString& line : result.Lines()) {
      if (line.startsWith("text ")) texts << line;
    }
    EXPECT_EQ(texts, c.texts) << texts.join('\n').toStdString();
    EXPECT_TRUE(StateLine(result).contains(QString(" count=%1 ").arg(c.draws))) << StateLine(result).toStdString();
  }
}

TEST(HistoryFile, AScriptNextToARunningCopyReadsTheSameDrawsAndSavesNone) {
  const ProgramRun run;
  ProgramProcess first = run.Live();
  ASSERT_TRUE(first.Script("button 1006\nbutton 1020\n" + ClickOn({6, 1}) + "button 1000").contains(" count=872 "));
  const QByteArray saved = ReadFile(run.DataFile());

  // Slot 208 as the first copy saved it, then changed back and saved: refused.
  const QString shot = run.Path("main.png");
  const RunResult second =
      run.Script("shot " + shot + "\nbutton 1006\ntexts\nbutton 1020\n" + ClickOn({1, 6}) + "button 1000\nstate\n");
  EXPECT_TRUE(QFileInfo(shot).size() > 0);
  EXPECT_EQ(TextAt(second, 351, 168), R"(351 168 Blue "  1 ")");
  EXPECT_TRUE(second.err.startsWith("tavimar5: A copy of the program already runs on " + run.DataFile() +
                                    ". This run works on the same draws and saves none.\n"))
      << second.err.toStdString();
  const QString reason = "a copy of the program already runs on " + run.DataFile() + ", and only that copy saves draws";
  ExpectRefused(second, reason, 7);
  EXPECT_EQ(ReadFile(run.DataFile()), saved);

  // An import is refused as well, at the line that answers its question.
  const RunResult exported = run.Run({"--data", run.DataFile(), "--export", "-"});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  WriteFile(run.Path("first 300.csv"), exported.Lines().mid(0, 301).join('\n').toUtf8() + "\n");
  const RunResult import = run.Script("import " + run.Path("first 300.csv") + "\ndialog\nok\nstate\n");
  EXPECT_EQ(import.exitCode, 2);
  EXPECT_TRUE(import.out.startsWith("caption ")) << import.out.toStdString();  // the question was asked
  EXPECT_TRUE(import.err.endsWith("<stdin>:3: the draws were not saved: " + reason + "\n")) << import.err.toStdString();
  EXPECT_EQ(StateLine(import), "no state line");
  EXPECT_EQ(ReadFile(run.DataFile()), saved);

  // The first copy is untouched and still saves.
  EXPECT_TRUE(first.Script("").startsWith("view=7 "));
  EXPECT_EQ(first.Finish().exitCode, 0);
}

TEST(HistoryFile, ASaveOverAFolderPutInTheFilesPlaceChangesNothing) {
  const ProgramRun run;
  ProgramProcess program = run.Live();
  ASSERT_TRUE(program.Script("button 1006\nbutton 1020\n" + ClickOn({6, 1})).startsWith("view=13 "));
  ASSERT_TRUE(QDir().mkdir(run.DataFile()));
  ExpectRefused(program.Finish("button 1000\nstate\n"), QString("cannot write %1: it is a folder").arg(run.DataFile()),
                6);
  EXPECT_TRUE(QFileInfo(run.DataFile()).isDir());
  EXPECT_EQ(FilesOf(run), QStringList{"draws.dat"});
}

}  // namespace
}  // namespace tavimar::testing
