// Scripts that try to hurt: odd bytes, long lines, odd files to read from, and files that cannot
// be written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <csignal>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

QByteArray Bytes(const char* text, std::size_t size) { return QByteArray(text, static_cast<qsizetype>(size)); }
template <std::size_t N>
QByteArray Bytes(const char (&text)[N]) {
  return Bytes(text, N - 1);
}

RunResult RunScript(const ProgramRun& run, const QByteArray& script) {
  return run.Run({"--data", run.DataFile(), "--script", "-"}, script);
}

bool HasControlBytes(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.category() == QChar::Other_Control && c != '\n'; });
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
      {run.Path("folder"), "it is a folder"},
      {run.Path("missing/x.png"), "No such file or directory"},
  };
  for (const char* command : {"shot", "window"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QString("%1 %2").arg(command, c.path).toStdString());
      const RunResult result = run.Script(QString("%1 %2\nstate\n").arg(command, c.path));
      EXPECT_EQ(result.exitCode, 2);
      EXPECT_EQ(result.err, QString("<stdin>:1: %1: cannot write %2: %3\n").arg(command, c.path, c.reason));
      EXPECT_FALSE(result.out.contains("view=")) << "went on after the error";
    }
  }
  // The device is still a device, not a file put in its place.
  EXPECT_FALSE(QFileInfo("/dev/full").isFile());
  EXPECT_TRUE(QFileInfo(run.Path("folder")).isDir());
}

TEST(ScriptWrites, AWriteThatFailsLeavesTheOlderFileWhole) {
  for (const char* command : {"shot", "window"}) {
    SCOPED_TRACE(command);
    const ProgramRun run;
    const QString path = run.Path("chart.png");
    const QByteArray older = "the older picture";
    WriteFile(path, older);
    const RunResult result =
        run.Run({"--data", run.DataFile(), "--script", "-"}, QString("%1 %2\nstate\n").arg(command, path).toUtf8(),
                {.inChild = LimitFilesTo4096Bytes});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, QString("<stdin>:1: %1: cannot write %2: File too large\n").arg(command, path));
    EXPECT_EQ(ReadFile(path), older);
    EXPECT_EQ(FilesNamed(run, "chart.png"), QStringList{"chart.png"});  // nothing left aside
  }
}

TEST(ScriptWrites, AWriteThatSucceedsReplacesTheOlderFile) {
  const ProgramRun run;
  const QString path = run.Path("chart.png");
  WriteFile(path, "the older picture");
  const RunResult result = run.Script(QString("shot %1\n").arg(path));
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_GT(QFileInfo(path).size(), 4096);  // the premise of the full-disk test above
  EXPECT_EQ(QImage(path).size(), QSize(638, 440));
  EXPECT_EQ(FilesNamed(run, "chart.png"), QStringList{"chart.png"});
}

TEST(ScriptInput, ControlCharactersOtherThanTabAreAnError) {
  const ProgramRun run;
  const QString cut = run.Path("a");  // where the picture would go if the NUL ended the name
  struct Case {
    QByteArray line;
    QString shown;
  };
  const Case cases[] = {
      {Bytes("button 1000\0"), R"("button 1000\x00")"},
      {"shot " + cut.toUtf8() + Bytes("\0x.png"), "\"shot " + cut + R"(\x00x.png")"},
      {"state\x1b[2J", R"("state\x1b[2J")"},
      {"# a comment that rings\x07", R"("# a comment that rings\x07")"},
      {"button 1000\x7f", R"("button 1000\x7f")"},
      {"bogus\xc2\x9b"
       "31m",
       R"("bogus\x9b31m")"},  // a control character of the upper half
      {"\x0b"
       "button\t1000",
       R"("\x0bbutton\t1000")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    const RunResult result = RunScript(run, c.line + "\nstate\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "<stdin>:1: the line holds a control character: " + c.shown + "\n");
    EXPECT_FALSE(HasControlBytes(result.err));
    EXPECT_FALSE(result.out.contains("view=")) << "went on after the error";
    EXPECT_FALSE(QFile::exists(cut)) << "wrote a file";
  }
}

TEST(ScriptInput, ErrorsShowTheScriptsTextQuotedAndCut) {
  struct Case {
    QByteArray line;
    QString error;
  };
  const QByteArray longWord = "bogus" + QByteArray(3000, 'y');
  const Case cases[] = {
      {longWord, R"(<stdin>:1: unknown command ")" + longWord.left(80) + R"("...)"},
      {R"(button "1\2")", R"(<stdin>:1: button: "\"1\\2\"" is not a number)"},
      {"focus \xe2\x80\x94", "<stdin>:1: focus: \"\u2014\" is not a screen number (0 to 13), top or statistics"},
      // What turns the text around it (a right-to-left override, a line separator) is shown as an escape.
      {"bogus\xe2\x80\xaegnp.exe", R"(<stdin>:1: unknown command "bogus\u202egnp.exe")"},
      {"focus a\xe2\x80\xa8"
       "b\xe2\x81\xa6",
       R"(<stdin>:1: focus: "a\u2028b\u2066" is not a screen number (0 to 13), top or statistics)"},
      {"button 2147483648", R"(<stdin>:1: button: "2147483648" is out of range)"},
      {"menu -99999999999", R"(<stdin>:1: menu: "-99999999999" is out of range)"},
      {"state \xff\xfe", "<stdin>:1: the line is not UTF-8 text"},
      {"button \xed\xa0\x80", "<stdin>:1: the line is not UTF-8 text"},  // a surrogate, which UTF-8 never holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error.toStdString());
    const RunResult result = RunScript(ProgramRun(), c.line + "\n");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.error + "\n");
  }
}

TEST(ScriptInput, TabsSeparateWords) {
  const RunResult result = RunScript(ProgramRun(), "button\t1000\n\tstate \t\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_TRUE(result.out.startsWith("view=1 ")) << result.out.toStdString();
}

TEST(ScriptInput, ALineHoldsAtMost4096Bytes) {
  struct Case {
    QByteArray script;
    bool accepted;
  };
  const QByteArray longest = "#" + QByteArray(4095, ' ');
  const Case cases[] = {
      {longest + "\nstate\n", true},
      {longest + "\r\nstate\n", true},
      {longest + " \nstate\n", false},
      {longest + " ", false},  // no line end at all
      {"state\n" + QByteArray(1 << 20, 'x') + "\nstate\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.size());
    const RunResult result = RunScript(ProgramRun(), c.script);
    if (c.accepted) {
      EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
      EXPECT_TRUE(result.out.startsWith("view=0 ")) << result.out.toStdString();
    } else {
      EXPECT_EQ(result.exitCode, 2);
      const int line = c.script.startsWith("state") ? 2 : 1;
      EXPECT_EQ(result.err, QString("<stdin>:%1: the line is longer than 4096 bytes\n").arg(line));
      EXPECT_EQ(result.out.count("view="), line - 1);
    }
  }
}

// An endless line is refused at once instead of filling the memory.
TEST(ScriptInput, AnEndlessLineEndsTheProgram) {
  const ProgramRun run;
  const RunResult result = run.Run({"--data", run.DataFile(), "--script", "/dev/zero"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "/dev/zero:1: the line is longer than 4096 bytes\n");
}

TEST(ScriptInput, LinesEndWithLfCrLfOrCr) {
  const RunResult result = RunScript(ProgramRun(), "state\r\nstate\rstate\nstate");
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.out.count("view=0 "), 4) << result.out.toStdString();

  // CR LF is one line end, so the lines keep their numbers.
  EXPECT_EQ(RunScript(ProgramRun(), "state\r\n\r\nbogus\r\n").err, "<stdin>:3: unknown command \"bogus\"\n");
  EXPECT_EQ(RunScript(ProgramRun(), "state\r\rbogus\n").err, "<stdin>:3: unknown command \"bogus\"\n");
}

// A lone CR ends the line at once, even when the LF of a CR LF has not arrived yet.
TEST(ScriptInput, ACarriageReturnAnswersAtOnceAndItsLineFeedEndsNoLine) {
  const ProgramRun run;
  ProgramProcess live = run.Live();
  live.Write("state\r");
  EXPECT_TRUE(live.ReadLine().startsWith("view=0 "));
  const RunResult ended = live.Finish("\nbogus\n");
  EXPECT_EQ(ended.exitCode, 2);
  EXPECT_EQ(ended.err, "<stdin>:2: unknown command \"bogus\"\n");
}

// A pipe is waited on by the event loop, never in a call that a signal cannot end.
TEST(ScriptInput, PipesWithNobodyAtTheOtherEndHoldNothingUp) {
  const ProgramRun run;
  const QString pipe = run.Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);

  // A picture for a pipe that no program reads is an error once the wait for a reader is over.
  const RunResult shot = run.Run({"--data", run.DataFile(), "--script", "-"}, "shot " + pipe.toUtf8() + "\nstate\n",
                                 {WithOtherEndWait(OffscreenEnvironment(), kShortOtherEndSeconds)});
  EXPECT_EQ(shot.exitCode, 2);
  EXPECT_EQ(shot.err, "<stdin>:1: shot: cannot write " + pipe + ": it is a pipe that no program reads from\n");

  // A script from a pipe that no program writes yet: SIGTERM ends the wait as a close does.
  ProgramProcess waiting({"--data", run.DataFile(), "--script", pipe});
  EXPECT_FALSE(waiting.EndsWithin(500));
  waiting.Signal(SIGTERM);
  const RunResult ended = waiting.WaitForEnd();
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.err, "");
}

TEST(ScriptInput, ADirectoryIsNoScript) {
  const ProgramRun run;
  const RunResult result = run.Run({"--data", run.DataFile(), "--script", Folder(run)});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, Folder(run) + ":1: cannot read the script: Is a directory\n");
}

}  // namespace
}  // namespace tavimar::testing
