// The parts of the program loaded on first use: one that is cut short is told of before it is
// loaded, with nothing lost, and one that is loaded stays so while what it made is there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

// No printer of the machine's: the print dialog's CUPS is a socket that does not exist.
QProcessEnvironment WithoutPrinters(const QString& folder) {
  QProcessEnvironment environment = OffscreenEnvironment();
  environment.insert("CUPS_SERVER", QDir(folder).filePath("no-cups.socket"));
  return environment;
}

// A print dialog left open over a window when a script fails (here on its second line) is
// destroyed with the windows, after its part was asked for: the part is still there.
TEST(Parts, StayLoadedWhileTheirDialogIsOpen) {
  struct Case {
    const char* script;
    int badLine;
  };
  for (const Case& test : std::vector<Case>{{"key Ctrl+P\nbogus\n", 2}, {"button 1000\nkey Ctrl+P\nbogus\n", 3}}) {
    SCOPED_TRACE(test.script);
    const ProgramRun run;
    const RunResult ended =
        run.Run({"--data", run.DataFile(), "--script", "-"}, test.script, {WithoutPrinters(run.Path(""))});
    EXPECT_EQ(ended.exitCode, 2) << ended.err.toStdString();
    EXPECT_EQ(ended.err, QString("<stdin>:%1: unknown command \"bogus\"\n").arg(test.badLine));
  }
}

// The program and its parts copied into a folder of their own, where the program finds them.
class CopiedProgram {
 public:
  CopiedProgram() {
    for (const QString& file :
         {QString(TAVIMAR5_PROGRAM), QString(TAVIMAR5_STATISTICS_PART), QString(TAVIMAR5_DESKTOP_PART)}) {
      EXPECT_TRUE(QFile::copy(file, Path(QFileInfo(file).fileName()))) << file.toStdString();
    }
    QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString Program() const { return Path("tavimar5"); }

  // Strips the part as the package does; false where it cannot be.
  bool Strip(const QString& part) const { return QProcess::execute(TAVIMAR5_STRIP, {Path(part)}) == 0; }
  // Cuts the part to its first `length` bytes.
  void Cut(const QString& part, qint64 length) const {
    QFile file(Path(part));
    ASSERT_TRUE(file.resize(length));
  }
  RunResult Run(const QStringList& arguments, const QByteArray& input = {}) const {
    return RunToEnd(arguments, input, {WithoutPrinters(folder_.path()), Program()});
  }

 private:
  QTemporaryDir folder_;
};

constexpr const char* kStatisticsPart = "tavimar5-statistics.so";
constexpr const char* kDesktopPart = "tavimar5-desktop.so";

QString Damaged(const CopiedProgram& copy, const char* what, const char* part) {
  return QString("the %1 part %2 is damaged; reinstall the package").arg(what, copy.Path(part));
}

// What a cut leaves of the part: the lengths at which dlopen mapped pages that are not there and
// the program died of SIGBUS (from 1000 bytes to half of the stripped part), a part without its
// last byte, and nothing at all.
std::vector<qint64> CutLengths(qint64 whole) { return {0, 1000, 4096, whole / 4, whole / 2, whole - 1}; }

// A stripped part, as the package holds it, is whole; cut short, the statistics verbs say so and
// end with exit code 2, whether the part was stripped or not.
TEST(Parts, ACutStatisticsPartIsToldOfByTheVerbs) {
  for (const bool stripped : {true, false}) {
    CopiedProgram copy;
    if (stripped) {
      ASSERT_TRUE(copy.Strip(kStatisticsPart));
      const RunResult whole = copy.Run({"--check", "3,9,17,22,30"});
      EXPECT_EQ(whole.exitCode, 0) << whole.err.toStdString();
      EXPECT_TRUE(whole.out.startsWith("Tavimar 5 draws that matched 3 9 17 22 30: 872 draws"))
          << whole.out.toStdString();
    }
    const qint64 length = QFileInfo(copy.Path(kStatisticsPart)).size();
    for (const qint64 cut : CutLengths(length)) {
      SCOPED_TRACE(QString("%1 part of %2 bytes cut to %3")
                       .arg(stripped ? "stripped" : "built")
                       .arg(length)
                       .arg(cut)
                       .toStdString());
      copy.Cut(kStatisticsPart, cut);
      for (const QStringList& verb : {QStringList{"--report"}, QStringList{"--check", "3,9,17,22,30"}}) {
        const RunResult ended = copy.Run(verb);
        EXPECT_EQ(ended.exitCode, 2) << verb.join(' ').toStdString() << ": " << ended.err.toStdString();
        EXPECT_EQ(ended.err, "tavimar5: " + Damaged(copy, "statistics", kStatisticsPart) + "\n");
        EXPECT_EQ(ended.out, "");
      }
    }
  }
}

// On the windows, the statistics window and the printing that need a part cut short (stripped as
// the package holds it) say so in a box and the program goes on: numbers picked on Enter New Data
// stay there. A script that asks for them ends with the line on standard error.
TEST(Parts, ACutPartIsToldOfOnTheWindowsAndNothingIsLost) {
  struct Case {
    const char* part;
    const char* what;
    const char* key;      // asks for the part from the screen
    const char* command;  // asks for it in a script
    const char* told;     // what the script's line says before the problem
  };
  const std::vector<Case> cases = {{kStatisticsPart, "statistics", "F9", "statistics", "statistics: "},
                                   {kDesktopPart, "desktop", "F9", "statistics", "statistics: "},
                                   {kDesktopPart, "desktop", "Ctrl+P", "print", "print: "}};
  for (const Case& test : cases) {
    for (const bool halved : {false, true}) {
      const CopiedProgram copy;
      ASSERT_TRUE(copy.Strip(test.part));
      const qint64 length = QFileInfo(copy.Path(test.part)).size();
      const qint64 cut = halved ? length / 2 : 1000;
      SCOPED_TRACE(
          QString("%1 cut to %2 of %3 bytes, %4").arg(test.part).arg(cut).arg(length).arg(test.key).toStdString());
      copy.Cut(test.part, cut);
      const QString data = copy.Path("draws.dat");
      // Slot 208 on Enter New Data, 6 dropped and 1 picked.
      const QString entry = "button 1006\nbutton 1020\nkey 6\nkey Return\nkey 1\nkey Return\n";
      const RunResult window =
          copy.Run({"--data", data, "--script", "-"}, (entry + "key " + test.key + "\ndialog\nok\nstate\n").toUtf8());
      EXPECT_EQ(window.exitCode, 0) << window.err.toStdString();
      const QStringList lines = window.Lines();
      ASSERT_EQ(lines.size(), 3) << window.out.toStdString();
      EXPECT_EQ(lines[0].toStdString(), "caption \"Enter New Data\"");
      EXPECT_EQ(lines[1], "text \"" + Damaged(copy, test.what, test.part).replace(0, 1, "T") + ".\"");
      EXPECT_TRUE(lines[2].startsWith("view=13 ")) << lines[2].toStdString();
      EXPECT_TRUE(lines[2].endsWith(" entry=1,16,18,22,29 valid=1")) << lines[2].toStdString();

      const QString pdf = copy.Path("page.pdf");
      const QString command = test.command == QString("print") ? "print " + pdf : test.command;
      const RunResult script = copy.Run({"--data", data, "--script", "-"}, (entry + command + "\nstate\n").toUtf8());
      EXPECT_EQ(script.exitCode, 2) << script.err.toStdString();
      EXPECT_EQ(script.err, "<stdin>:7: " + (test.told + Damaged(copy, test.what, test.part)) + "\n");
      EXPECT_FALSE(QFile::exists(pdf));
    }
  }
}

}  // namespace
}  // namespace tavimar::testing
