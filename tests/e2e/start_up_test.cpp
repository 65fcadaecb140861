// How the program starts and ends: its options, the draw-history file it settles on, the lock
// that keeps one copy per file, its start without a display, its outputs that cannot be written,
// and the signals that end it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <functional>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

QString FirstLine(const QString& text) { return text.section('\n', 0, 0); }

// Long and short forms alike.
TEST(StartUp, OptionsAndTheirErrors) {
  struct Case {
    QStringList arguments;
    int exitCode;
    QString firstLine;  // of standard output for 0, of standard error otherwise
  };
  const Case cases[] = {
      {{"--help"}, 0, "Usage: tavimar5 [-h] [-V] [--data FILE]"},
      {{"-h"}, 0, "Usage: tavimar5 [-h] [-V] [--data FILE]"},
      {{"--version"}, 0, "tavimar5 " TAVIMAR5_VERSION},
      {{"-V"}, 0, "tavimar5 " TAVIMAR5_VERSION},
      {{"--bogus"}, 2, "tavimar5: unknown option --bogus"},
      {{"-x", "--help"}, 2, "tavimar5: unknown option -x"},
      {{"--data"}, 2, "tavimar5: --data needs a file name"},
      {{"--data", ""}, 2, "tavimar5: --data needs a file name"},
      {{"--data="}, 2, "tavimar5: --data needs a file name"},
      {{"--script"}, 2, "tavimar5: --script needs a file name"},
      {{"--export="}, 2, "tavimar5: --export needs a file name"},
      {{"--import"}, 2, "tavimar5: --import needs a file name"},
      {{"--export", "-", "--script", "-"}, 2, "tavimar5: --export and --script cannot be given together"},
      {{"--import=a.csv", "--export", "-"}, 2, "tavimar5: --import and --export cannot be given together"},
      {{"--report", "--import", "a.csv"}, 2, "tavimar5: --import cannot be used with --report or --check"},
      {{"a.csv", "stray"}, 2, "tavimar5: unexpected argument stray"},
  };
  const ProgramRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const RunResult result = run.Run(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(FirstLine(c.exitCode == 0 ? result.out : result.err), c.firstLine);
    if (c.exitCode != 0) {
      EXPECT_TRUE(result.out.isEmpty());
    }
  }
  // The short forms print what the long ones do; the version is a line of its own.
  EXPECT_EQ(run.Run({"-h"}).out, run.Run({"--help"}).out);
  EXPECT_EQ(run.Run({"-V"}).out, "tavimar5 " TAVIMAR5_VERSION "\n");
}

TEST(StartUp, HelpListsTheScriptCommandsTheStateFieldsAndEveryScreensButtons) {
  const RunResult help = ProgramRun().Run({"--help"});
  ASSERT_EQ(help.exitCode, 0);
  for (const char* command : {"focus N|top", "button ID", "menu ID", "click X Y", "state", "texts", "menus",
                              "dialog, ok", "shot FILE", "window FILE", "key NAME"}) {
    EXPECT_TRUE(help.out.contains(QString("\n  ") + command)) << command;
  }
  for (const char* keys : {"Tab, Shift+Tab", "Space, Enter", "Escape", "F1", "Left, Right", "1 to 35"}) {
    EXPECT_TRUE(help.out.contains(QString("\nKeys:\n")) && help.out.contains(QString("\n  ") + keys + "  ")) << keys;
  }
  for (const char* field : {"view", "tested", "period", "selected", "selectable", "slot", "count", "random"}) {
    EXPECT_TRUE(help.out.contains(QRegularExpression(QString("\n  %1 +\\S").arg(field)))) << field;
  }
  const QStringList lines = help.out.split('\n');
  const auto screenLine = [&lines](int screen) {
    const QRegularExpression form(QString("^ +%1  (.+?)  +([0-9][0-9 -]*)$").arg(screen));
    for (const QString& line : lines) {
      if (const auto match = form.match(line); match.hasMatch()) {
        return (match.captured(1) + " | " + match.captured(2)).toStdString();
      }
    }
    return std::string();
  };
  EXPECT_EQ(screenLine(0), "Velmora 'Tavimar 5' Lottery Analyzer | 1000-1010");
  EXPECT_EQ(screenLine(1), "Frequency Analyzer | 717-721 1013");
  EXPECT_EQ(screenLine(7), "Enter New or Change Old Data - Select Date | 1013 1020-1024 1026");
  EXPECT_EQ(screenLine(13), "Enter New Data | 1000 1017");
}

TEST(StartUp, ADataArgumentThatNamesNoFileIsAnError) {
  const ProgramRun run;
  QFile plain(run.Path("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const QString folder = QFileInfo(run.DataFile()).absolutePath();
  struct Case {
    QString data;
    int exitCode;
    QString error;
  };
  const Case cases[] = {
      {folder, 2, "tavimar5: " + folder + " is a folder; --data names a file"},
      {run.Path("plain/draws.dat"), 1,
       "tavimar5: cannot make the folder " + run.Path("plain") + " for the draw history: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    const RunResult result = run.Run({"--data", c.data, "--script", "-"}, "state\n");
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, c.error + "\n");
    EXPECT_TRUE(result.out.isEmpty());
  }
}

// A device, a pipe or a link to one in the file's place is refused before anything is opened,
// made or renamed, in its folder or in /dev.
TEST(StartUp, AFileThatIsNoRegularFileIsRefusedAndNothingIsTouched) {
  const ProgramRun run;
  ASSERT_EQ(::mkfifo(run.Path("pipe").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", run.Path("zero")));
  struct Case {
    QString data;
    QString error;
  };
  const Case cases[] = {
      {"/dev/null", "/dev/null is a device, not a regular file"},
      {run.Path("zero"), "/dev/zero is a device, not a regular file"},
      {run.Path("pipe"), QFileInfo(run.Path("pipe")).canonicalFilePath() + " is a pipe, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.toStdString());
    const RunResult result = run.Run({"--data", c.data, "--script", "-"}, "state\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "tavimar5: " + c.error + "; --data names a file\n");
    EXPECT_TRUE(result.out.isEmpty());
  }
  EXPECT_EQ(QDir(run.Path("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            (QStringList{"pipe", "zero"}));
  EXPECT_TRUE(QFileInfo(run.Path("pipe")).exists() && !QFileInfo(run.Path("pipe")).isFile());
  EXPECT_FALSE(QFileInfo::exists("/dev/null.lock"));
  EXPECT_FALSE(QFileInfo::exists("/dev/null.damaged"));
}

// Without --data the program always starts: a folder in the default file's place leaves it with
// the built-in draws, saving none.
TEST(StartUp, AFolderAtTheDefaultPlaceLeavesTheProgramReadOnly) {
  const ProgramRun run;
  const QString file = run.Path("data/tavimar5/draws.dat");
  ASSERT_TRUE(QDir().mkpath(file));
  QProcessEnvironment environment = OffscreenEnvironment();
  environment.insert("XDG_DATA_HOME", run.Path("data"));
  // Slot 208, 6 16 18 22 29, changed to 1 16 18 22 29 and saved.
  const RunResult result =
      run.Run({"--script", "-"}, "state\nbutton 1006\nbutton 1020\nclick 79 353\nclick 79 158\nbutton 1000\nstate\n",
              {environment});
  // The save is refused, which ends the script at its line.
  EXPECT_EQ(result.exitCode, 2);
  const QString& err = result.err;
  const QString reason = QFileInfo(file).canonicalFilePath() + " is a folder, not a file";
  EXPECT_TRUE(err.startsWith("tavimar5: The draw history cannot be kept: " + reason +
                             ". The program goes on with its built-in draws, and draws entered cannot be saved.\n"))
      << err.toStdString();
  EXPECT_TRUE(err.contains("tavimar5: The draw could not be saved: " + reason + ". ")) << err.toStdString();
  EXPECT_TRUE(err.endsWith("<stdin>:6: the draws were not saved: " + reason + "\n")) << err.toStdString();
  const QStringList states = result.Lines();
  ASSERT_EQ(states.size(), 1);
  EXPECT_TRUE(states[0].startsWith("view=0 ") && states[0].contains(" count=872 ")) << states[0].toStdString();
  EXPECT_TRUE(QFileInfo(file).isDir());
  EXPECT_EQ(QDir(run.Path("data/tavimar5")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"draws.dat"});
}

TEST(StartUp, ARelativeFileWithoutAWorkingFolderIsSaidSo) {
  const ProgramRun run;
  const QByteArray gone = run.Path("gone").toLocal8Bit();
  ASSERT_TRUE(QDir().mkdir(run.Path("gone")));
  const RunResult result = run.Run({"--data", "draws.dat", "--script", "-"}, "state\n", {.inChild = [&gone] {
                                     if (::chdir(gone.constData()) != 0 || ::rmdir(gone.constData()) != 0)
                                       std::_Exit(125);
                                   }});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "tavimar5: cannot tell where draws.dat is: the working folder cannot be found (No such file or "
            "directory)\n");
}

TEST(StartUp, AMissingFolderIsMade) {
  const ProgramRun run;
  const QString data = run.Path("new/deeper/draws.dat");
  const RunResult result = run.Run({"--data", data, "--script", "-"}, "state\n");
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
  EXPECT_TRUE(result.out.startsWith("view=0 "));
  EXPECT_TRUE(QDir(run.Path("new/deeper")).exists());
}

// A command that only reads makes no folder and no file, not even for a moment: a probe of the
// folder's writing is a copy's that saves, and that one removes what a kill left of an earlier.
TEST(StartUp, OnlyACopyThatSavesMakesTheFolderOrTriesIt) {
  const ProgramRun run;
  const QString data = run.Path("new/deeper/draws.dat");
  for (const QStringList& reading :
       {QStringList{"--report"}, QStringList{"--check", "3,9,17,22,30"}, QStringList{"--export", "-"}}) {
    SCOPED_TRACE(reading.join(' ').toStdString());
    const RunResult result = RunWithoutDisplay(QStringList{"--data", data} + reading);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(QDir(run.Path("new")).exists());
  }
  WriteFile(run.Path(".tavimar5-probe"), "left by a kill");
  EXPECT_EQ(RunWithoutDisplay({"--data", run.DataFile(), "--report"}).exitCode, 0);
  EXPECT_TRUE(QFile::exists(run.Path(".tavimar5-probe")));
  EXPECT_EQ(run.Script("state\n").exitCode, 0);
  EXPECT_FALSE(QFile::exists(run.Path(".tavimar5-probe")));
}

// A folder in which no file can be made, even by root: a read-only one of this test, or /sys.
QString UnwritableFolder(const ProgramRun& run) {
  QDir().mkpath(run.Path("read-only"));
  // Root is not held by permissions and can still write in the read-only folder, so writing is
  // tried in earnest and /sys, which takes no new files, comes second. An empty result means that
  // a file could be made in both.
  QFile::setPermissions(run.Path("read-only"), QFile::ReadOwner | QFile::ExeOwner);
  for (const QString& folder : {run.Path("read-only"), QString("/sys")}) {
    QFile probe(folder + "/probe");
    if (!probe.open(QIODevice::WriteOnly)) return folder;
    probe.remove();
  }
  return {};
}

TEST(StartUp, AFolderThatCannotBeWrittenIsSaidAtStartUp) {
  const ProgramRun run;
  const QString folder = UnwritableFolder(run);
  if (folder.isEmpty()) GTEST_SKIP() << "every folder tried can be written";
  const RunResult result = run.Run({"--data", folder + "/draws.dat", "--script", "-"}, "state\n");
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_TRUE(result.out.startsWith("view=0 "));
  EXPECT_TRUE(
      FirstLine(result.err).startsWith("tavimar5: Draws entered cannot be saved: the folder " + folder + " cannot"))
      << result.err.toStdString();
}

TEST(StartUp, StandardErrorStaysCleanWithoutARuntimeFolder) {
  const ProgramRun run;
  QProcessEnvironment environment = OffscreenEnvironment();
  environment.remove("XDG_RUNTIME_DIR");
  const RunResult result = run.Script("button 1000\nstate\nbutton 1013\n", {environment});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out.startsWith("view=1 "));
}

// What a crash may leave: a copy's own lock, or one with nothing written yet, junk, a process
// that is gone, a live process that is no copy of the program (this test), a file this user may
// not read.
TEST(StartUp, ALockFileThatNoRunningCopyHoldsIsTakenOver) {
  const auto written = [](const QByteArray& text, bool unreadable = false) {
    return [=](const QString& data) {
      QFile lock(data + ".lock");
      ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
      lock.write(text);
      lock.close();
      if (unreadable) lock.setPermissions({});
    };
  };
  struct Case {
    const char* name;
    std::function<void(const QString& data)> leave;
  };
  const Case cases[] = {
      {"killed",
       [](const QString& data) {
         ProgramProcess crashed({"--data", data, "--script", "-"});
         ASSERT_TRUE(crashed.Answers());
         crashed.Signal(SIGKILL);
         EXPECT_EQ(crashed.WaitForEnd().exitCode, -1);
         ASSERT_TRUE(QFile::exists(data + ".lock"));
       }},
      {"empty", written("")},
      {"junk", written("\x01\x02 not a lock\n")},
      {"gone", written("2147483646\ntavimar5\nsomehost\n")},
      {"alive", written(QByteArray::number(QCoreApplication::applicationPid()) + "\n")},
      {"unreadable", written("1\n", true)},
  };
  const ProgramRun run;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString data = run.Path(QString(c.name) + ".dat");
    c.leave(data);
    const RunResult result = run.Run({"--data", data, "--script", "-"}, "state\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith("view=0 ")) << result.out.toStdString();
    EXPECT_FALSE(QFile::exists(data + ".lock"));
  }
  // A link planted as the lock is taken over too, and what it leads to is never written.
  ASSERT_TRUE(QFile::link(run.Path("victim"), run.Path("linked.dat.lock")));
  QFile victim(run.Path("victim"));
  ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
  victim.write("keep me\n");
  victim.close();
  const RunResult linked = run.Run({"--data", run.Path("linked.dat"), "--script", "-"}, "state\n");
  EXPECT_EQ(linked.exitCode, 0);
  EXPECT_TRUE(linked.err.isEmpty()) << linked.err.toStdString();
  ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
  EXPECT_EQ(victim.readAll(), "keep me\n");
  EXPECT_FALSE(QFileInfo(run.Path("linked.dat.lock")).isSymLink());
}

TEST(StartUp, TwoNamesOfOneFileAreOneCopy) {
  const ProgramRun run;
  QDir().mkpath(run.Path("real"));
  ASSERT_TRUE(QFile::link(run.Path("real"), run.Path("linked")));
  ASSERT_TRUE(QFile::link("draws.dat", run.Path("real/alias.dat")));  // its target does not exist yet
  ProgramProcess first({"--data", run.Path("real/draws.dat"), "--script", "-"});
  ASSERT_TRUE(first.Answers());

  for (const QString& name : {run.Path("linked/draws.dat"), run.Path("linked/alias.dat")}) {
    SCOPED_TRACE(name.toStdString());
    const RunResult second = run.Run({"--data", name});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.out.isEmpty()) << second.out.toStdString();
    EXPECT_EQ(second.err, "tavimar5: already running on " + QDir(run.Path("real")).canonicalPath() +
                              "/draws.dat; brought it to the front\n");
  }
  // Asked to come to the front, the first copy goes on as before.
  EXPECT_TRUE(first.Script("").startsWith("view=0 "));
  EXPECT_EQ(first.Finish().exitCode, 0);
}

TEST(StartUp, TerminationSignalsEndTheProgramAtOnce) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const ProgramRun run;
    ProgramProcess copy = run.Live();
    ASSERT_TRUE(copy.Answers());
    // Even with a draw being entered, which a close by the user would ask about first.
    EXPECT_TRUE(copy.Script("button 1006\nbutton 1020\nclick 79 158").startsWith("view=13 "));
    ASSERT_TRUE(QFile::exists(run.DataFile() + ".lock"));

    copy.Signal(signal);
    const RunResult ended = copy.WaitForEnd();
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_EQ(ended.err, "");
    EXPECT_FALSE(QFile::exists(run.DataFile() + ".lock"));
  }
}

// Whatever line a script is on when SIGTERM comes, the program ends as a close does.
TEST(Program, ATerminationDuringAScriptIsNoScriptError) {
  QByteArray script;
  for (int i = 0; i < 2000; ++i) script += "button 1009\nbutton 1013\n";
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    const ProgramRun run;
    ProgramProcess copy = run.Live();
    ASSERT_TRUE(copy.Answers());
    copy.Write(script);
    QThread::usleep(static_cast<unsigned long>(1000 * (trial % 10)));
    copy.Signal(SIGTERM);
    const RunResult ended = copy.WaitForEnd();
    EXPECT_EQ(ended.exitCode, 0);
    EXPECT_EQ(ended.err, "");
  }
}

TEST(Program, WithoutADisplayOnlyScriptsRun) {
  const ProgramRun run;
  const RunResult windows = RunWithoutDisplay({"--data", run.DataFile()});
  EXPECT_EQ(windows.exitCode, 1);
  EXPECT_EQ(windows.err.count('\n'), 1) << windows.err.toStdString();
  EXPECT_TRUE(windows.err.startsWith("tavimar5: no display")) << windows.err.toStdString();

  const RunResult script = run.Script("state\n", {NoDisplayEnvironment()});
  EXPECT_EQ(script.exitCode, 0) << script.err.toStdString();
  EXPECT_TRUE(script.out.startsWith("view=0 "));
}

TEST(Program, ReadsAScriptFromAFile) {
  const ProgramRun run;
  QFile file(run.Path("run.script"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("# open and leave a screen\nbutton 1009\nstate\nbutton 1013\n");
  file.close();
  const RunResult result = run.Run({"--data", run.DataFile(), "--script", file.fileName()});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_TRUE(result.out.startsWith("view=10 ")) << result.out.toStdString();

  const RunResult missing = run.Run({"--data", run.DataFile(), "--script", run.Path("none.script")});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_TRUE(missing.err.contains("cannot open")) << missing.err.toStdString();
}

// Standard output is a pipe whose reader has gone (as in "--export - | head" once head ends).
void OutputToAClosedPipe() {
  int ends[2];
  if (::pipe(ends) != 0) return;
  ::dup2(ends[1], STDOUT_FILENO);
  ::close(ends[0]);
  ::close(ends[1]);
}

// An answer that cannot be written, on a full disk or into a pipe whose reader has gone, is an
// error that says why, whichever verb or script line writes it.
TEST(Program, AnAnswerThatCannotBeWrittenIsAnError) {
  const ProgramRun run;
  struct Output {
    const char* name;
    void (*setUp)();
    const char* cause;
  };
  const Output outputs[] = {
      {"a full disk", OutputToAFullDisk, "No space left on device"},
      {"a pipe whose reader has gone", OutputToAClosedPipe, "Broken pipe"},
  };
  struct Case {
    QStringList arguments;
    const char* place;  // where the error is said, and by which command
  };
  const Case cases[] = {
      {{"--version"}, "tavimar5"},
      {{"--help"}, "tavimar5"},
      {{"--data", run.DataFile(), "--report"}, "tavimar5"},
      {{"--data", run.DataFile(), "--export", "-"}, "tavimar5"},
      {{"--data", run.DataFile(), "--script", "-"}, "<stdin>:1: state"},
  };
  for (const Output& output : outputs) {
    for (const Case& c : cases) {
      SCOPED_TRACE(output.name + (": " + c.arguments.join(' ')).toStdString());
      const RunResult result = run.Run(c.arguments, "state\nstate\n", {.inChild = output.setUp});
      EXPECT_EQ(result.exitCode, 2);  // -1: ended by a signal
      EXPECT_EQ(result.err, QString("%1: cannot write to standard output: %2\n").arg(c.place, output.cause));
    }
  }
}

// Started without standard output, whatever writes there reaches nobody: the verb ends with exit
// code 2 and says why, as for an output that cannot be written. Where it writes nothing there, it
// goes on as ever.
TEST(Program, AnAnswerWithoutStandardOutputIsAnError) {
  const ProgramRun run;
  const QString closed = "cannot write to standard output: it was closed when the program started\n";
  const QStringList data{"--data", run.DataFile()};
  struct Case {
    QStringList arguments;
    QByteArray script;
    QString error;
  };
  const Case cases[] = {
      {{"--help"}, {}, "tavimar5: " + closed},
      {{"--version"}, {}, "tavimar5: " + closed},
      {data + QStringList{"--report"}, {}, "tavimar5: " + closed},
      {data + QStringList{"--check", "3,9,17,22,30", "--format", "json"}, {}, "tavimar5: " + closed},
      {data + QStringList{"--export", "-"}, {}, "tavimar5: " + closed},
      {data + QStringList{"--script", "-"}, "button 1009\nstate\nbutton 1013\n", "<stdin>:2: state: " + closed},
      {data + QStringList{"--script", "-"}, "texts\n", "<stdin>:1: texts: " + closed},
      {data + QStringList{"--script", "-"}, "shot -\n", "<stdin>:1: shot: " + closed},
      {data + QStringList{"--script", "-"}, "export -\n", "<stdin>:1: export: " + closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.arguments.join(' ') + " " + c.script).toStdString());
    const RunResult result = run.Run(c.arguments, c.script, {.inChild = WithoutStandardOutput});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.error);
  }
  const RunResult toFile =
      run.Run(data + QStringList{"--export", run.Path("draws.csv")}, {}, {.inChild = WithoutStandardOutput});
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
  EXPECT_TRUE(ReadFile(run.Path("draws.csv")).startsWith("draw,date,weekday,n1,n2,n3,n4,n5\n"));
  const RunResult quiet =
      run.Run(data + QStringList{"--script", "-"}, "button 1009\nshot " + run.Path("shot.png").toUtf8() + "\n",
              {.inChild = WithoutStandardOutput});
  EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
  EXPECT_TRUE(QFile::exists(run.Path("shot.png")));
}

// Started without standard input and output, the program reads no file of its own as its input
// and writes none with its output: they are /dev/null. What it would write there reaches nobody:
// a script that prints ends at that line, with exit code 2.
TEST(Program, WithoutStandardInputAndOutputTheyAreNothing) {
  const ProgramRun run;
  const auto closeInputAndOutput = [] {
    ::close(STDIN_FILENO);
    ::close(STDOUT_FILENO);
  };
  const QString save = "button 1006\nbutton 1020\nclick 79 353\nclick 120 314\nbutton 1000\n";
  WriteFile(run.Path("script"), save.toUtf8());
  const RunResult result =
      run.Run({"--data", run.DataFile(), "--script", run.Path("script")}, {}, {.inChild = closeInputAndOutput});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.err, "");
  const RunResult after = run.Script("button 1006\nbutton 1020\nstate\n");
  EXPECT_TRUE(after.out.contains(" entry=12,16,18,22,29 ")) << after.out.toStdString();  // the draw was saved

  WriteFile(run.Path("script"), "button 1009\nstate\nbutton 1013\n");
  const RunResult printing =
      run.Run({"--data", run.DataFile(), "--script", run.Path("script")}, {}, {.inChild = closeInputAndOutput});
  EXPECT_EQ(printing.exitCode, 2);
  EXPECT_EQ(printing.err.toStdString(),
            run.Path("script").toStdString() +
                ":2: state: cannot write to standard output: it was closed when the program started\n");
}

}  // namespace
}  // namespace tavimar::testing
