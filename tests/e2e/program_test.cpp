// The program's command line, its single instance and its start without a display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QThread>
#include <csignal>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

TEST(Program, HelpAndVersionPrintAndEnd) {
  const ProgramRun run;
  const ScriptResult help = run.Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("Usage: tavimar5")) << help.out.toStdString();
  const ScriptResult version = run.Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The literals around the macro join into one string, and the comparison is exact: anything more
  // on standard output fails the test.
  EXPECT_EQ(version.out, "tavimar5 " TAVIMAR5_VERSION "\n");
  const ScriptResult bad = run.Run({"--frobnicate"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.err.startsWith("tavimar5: ")) << bad.err.toStdString();
}

TEST(Program, WithoutADisplayOnlyScriptsRun) {
  // Both processes get the same environment and data file; what differs is the script option, so
  // the display alone decides between exit code 1 and a normal run.
  const ProgramRun run;
  QProcessEnvironment noDisplay = OffscreenEnvironment();
  noDisplay.remove("QT_QPA_PLATFORM");
  QProcess gui;
  gui.setProcessEnvironment(noDisplay);
  gui.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile()});
  ASSERT_TRUE(gui.waitForFinished(30000));
  EXPECT_EQ(gui.exitCode(), 1);
  const QString error = QString::fromUtf8(gui.readAllStandardError());
  // Exactly one line end means exactly one line of error, so further complaints printed beside the
  // program's own would fail here.
  EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
  EXPECT_TRUE(error.startsWith("tavimar5: no display")) << error.toStdString();

  QProcess script;
  script.setProcessEnvironment(noDisplay);
  script.start(TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--script", "-"});
  script.write("state\n");
  // The channel closes only once the queued "state" line has been written, and the program then
  // sees the end of its script.
  script.closeWriteChannel();
  ASSERT_TRUE(script.waitForFinished(30000));
  EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
  EXPECT_TRUE(script.readAllStandardOutput().startsWith("view=0 "));
}

TEST(Program, ReadsAScriptFromAFile) {
  const ProgramRun run;
  QFile file(run.Path("run.script"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("# open and leave a screen\nbutton 1009\nstate\nbutton 1013\n");
  // Closing flushes QFile's buffer, so the program finds the whole script on disk.
  file.close();
  const ScriptResult result = run.Run({"--data", run.DataFile(), "--script", file.fileName()});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  // The state line is printed between the two buttons, so it must show the view that button 1009
  // opened, 10, and not the one the script ends on.
  EXPECT_TRUE(result.out.startsWith("view=10 ")) << result.out.toStdString();

  const ScriptResult missing = run.Run({"--data", run.DataFile(), "--script", run.Path("none.script")});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_TRUE(missing.err.contains("cannot open")) << missing.err.toStdString();
}

TEST(Program, AnAnswerThatCannotBeWrittenIsAnError) {
  const ProgramRun run;
  for (const QStringList& arguments :
       {QStringList{"--version"}, QStringList{"--help"}, QStringList{"--data", run.DataFile(), "--script", "-"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess process;
    process.setProcessEnvironment(OffscreenEnvironment());
    // Every write to /dev/full fails with "No space left on device". The redirection has to be set
    // before start().
    process.setStandardOutputFile("/dev/full");
    process.start(TAVIMAR5_PROGRAM, arguments);
    // The script is for the third run, the one told to read standard input; the loop hands it to
    // all three.
    process.write("state\nstate\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    // The text is searched for rather than compared whole, because a failing script command puts
    // its line and name in front of it where a plain option puts the program's name.
    EXPECT_TRUE(process.readAllStandardError().contains("cannot write to standard output: No space left on device"));
  }
}

// Standard output is a pipe whose reader has gone (as in "--export - | head" once head ends).
void OutputToAClosedPipe() {
  // Once standard output is a copy of the write end, both original descriptors are closed. No read
  // end is then left, so a write raises SIGPIPE or, where that is ignored, fails with "Broken
  // pipe". If no pipe can be made, standard output stays as it was.
  int ends[2];
  if (::pipe(ends) != 0) return;
  ::dup2(ends[1], STDOUT_FILENO);
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(Program, AnOutputWhoseReaderHasGoneIsAnError) {
  const ProgramRun run;
  for (const QStringList& arguments : {QStringList{"--data", run.DataFile(), "--export", "-"},
                                       QStringList{"--data", run.DataFile(), "--report"}, QStringList{"--help"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ScriptResult result = ProgramRun::RunProgram(TAVIMAR5_PROGRAM, arguments, {}, OutputToAClosedPipe);
    EXPECT_EQ(result.exitCode, 2);  // -1: ended by a signal
    // The whole text is compared, so the failed write must be reported once and with nothing
    // beside it.
    EXPECT_EQ(result.err, "tavimar5: cannot write to standard output: Broken pipe\n");
  }
}

// This leaves descriptor 1 free, and a file opened later is given the lowest free number. Unless
// the program guards against it, output meant for standard output could land in such a file.
void WithoutStandardOutput() { ::close(STDOUT_FILENO); }

// Started without standard output, whatever writes there reaches nobody: the verb ends with exit
// code 2 and says why, as for an output that cannot be written. Where it writes nothing there, it
// goes on as ever.
TEST(Program, AnAnswerWithoutStandardOutputIsAnError) {
  const ProgramRun run;
  const QString closed = "cannot write to standard output: it was closed when the program started\n";
  const QStringList data{"--data", run.DataFile()};
  // The error is compared whole. An option's message starts with the program's name, a script
  // command's with its place: "state" on the second line gives "<stdin>:2: state: " and then the
  // shared text.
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
    const ScriptResult result = ProgramRun::RunProgram(TAVIMAR5_PROGRAM, c.arguments, c.script, WithoutStandardOutput);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.error);
  }
  // An export to a named file needs no standard output, so it must succeed, and the file must
  // begin with the column names and nothing before them.
  const ScriptResult toFile = ProgramRun::RunProgram(
      TAVIMAR5_PROGRAM, data + QStringList{"--export", run.Path("draws.csv")}, {}, WithoutStandardOutput);
  EXPECT_EQ(toFile.exitCode, 0) << toFile.err.toStdString();
  EXPECT_TRUE(ReadFile(run.Path("draws.csv")).startsWith("draw,date,weekday,n1,n2,n3,n4,n5\n"));
  // Neither command prints anything, so a missing standard output must not stop the script.
  const ScriptResult quiet =
      ProgramRun::RunProgram(TAVIMAR5_PROGRAM, data + QStringList{"--script", "-"},
                             "button 1009\nshot " + run.Path("shot.png").toUtf8() + "\n", WithoutStandardOutput);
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
  // None of these lines prints, so the run must end with 0. The script comes from a file because
  // standard input is closed.
  const QString save = "button 1006\nbutton 1020\nclick 79 353\nclick 120 314\nbutton 1000\n";
  WriteFile(run.Path("script"), save.toUtf8());
  const ScriptResult result = ProgramRun::RunProgram(
      TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--script", run.Path("script")}, {}, closeInputAndOutput);
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.err, "");
  // A second run presses the same first two buttons and prints the state, which shows whether the
  // first run's draw reached the data file.
  const ScriptResult after = run.Script("button 1006\nbutton 1020\nstate\n");
  EXPECT_TRUE(after.out.contains(" entry=12,16,18,22,29 ")) << after.out.toStdString();  // the draw was saved

  // The same path now holds a script that prints on its second line, hence ":2: state:" in the
  // expected error.
  WriteFile(run.Path("script"), "button 1009\nstate\nbutton 1013\n");
  const ScriptResult printing = ProgramRun::RunProgram(
      TAVIMAR5_PROGRAM, {"--data", run.DataFile(), "--script", run.Path("script")}, {}, closeInputAndOutput);
  EXPECT_EQ(printing.exitCode, 2);
  EXPECT_EQ(printing.err.toStdString(),
            run.Path("script").toStdString() +
                ":2: state: cannot write to standard output: it was closed when the program started\n");
}

// Whatever line a script is on when SIGTERM comes, the program ends as a close does.
TEST(Program, ATerminationDuringAScriptIsNoScriptError) {
  QByteArray script;
  for (int i = 0; i < 2000; ++i) script += "button 1009\nbutton 1013\n";
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    const ProgramRun run;
    QProcess copy;
    run.StartLive(copy);
    ASSERT_TRUE(Answers(copy));
    copy.write(script);
    // The pause is 0 to 9 ms and each length comes twice in the 20 trials: trials 3 and 13 both
    // wait 3 ms.
    QThread::usleep(static_cast<unsigned long>(1000 * (trial % 10)));
    ::kill(static_cast<pid_t>(copy.processId()), SIGTERM);
    ASSERT_TRUE(copy.waitForFinished(30000));
    // NormalExit tells a program that handled the signal and returned from one that the signal
    // killed; code 0 and an empty standard error show that no script error was reported.
    EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(copy.exitCode(), 0);
    EXPECT_EQ(copy.readAllStandardError(), "");
  }
}

TEST(Program, ALockLeftByACrashedCopyDoesNotBlock) {
  const ProgramRun run;
  QProcess crashed;
  run.StartLive(crashed);
  // The answer shows that the copy is up and holds its lock. SIGKILL cannot be caught, so the copy
  // gets no chance to remove the lock file.
  ASSERT_TRUE(Answers(crashed));
  ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
  // The wait also reaps the child, so its process id no longer belongs to a zombie when the next
  // copy starts.
  ASSERT_TRUE(crashed.waitForFinished(30000));
  // This is the premise of the test: without a lock file left behind, the next run would prove
  // nothing.
  ASSERT_TRUE(QFile::exists(run.DataFile() + ".lock"));

  const ScriptResult next = run.Script("state\n");
  EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
  EXPECT_TRUE(next.out.startsWith("view=0")) << next.out.toStdString();
}

}  // namespace
}  // namespace tavimar::testing
