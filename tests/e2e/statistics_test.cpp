// --report and --check as a user runs them: no display, the history of the data file, standard
// output and the exit code.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMargins>
#include <QRect>
#include <QRegularExpression>
#include <vector>

#include "e2e/script_run.h"
#include "e2e/x_server.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"

namespace tavimar::testing {
namespace {

// A data file of 300 draws: 1, 2, 3, 4, 5 in every tenth, 31 to 35 elsewhere.
void WriteHistory(const QString& path) {
  std::vector<data::DrawRecord> draws;
  // Indices 0, 10, ..., 290 get 1 to 5, which makes 30 such draws and 270 of the other kind. The
  // two sets share no number, so a check of 1 to 5 matches a draw either fully or not at all.
  for (int i = 0; i < 300; ++i) draws.push_back(i % 10 == 0 ? Numbers(1, 2, 3, 4, 5) : Numbers(31, 32, 33, 34, 35));
  const std::vector<std::uint8_t> block = BlockOf(draws);
  QFile file(path);
  // A failed ASSERT returns from this helper alone, which has to be void for that; the calling
  // test carries on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes are flushed when `file` is destroyed on return, so a program started afterwards
  // reads the whole block.
  file.write(reinterpret_cast<const char*>(block.data()), static_cast<qint64>(block.size()));
}

TEST(Statistics, ReportInEachFormatWithoutADisplay) {
  const ProgramRun run;
  const RunResult text = RunWithoutDisplay({"--report", "--data", run.DataFile()});
  EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
  EXPECT_TRUE(text.err.isEmpty()) << text.err.toStdString();
  EXPECT_TRUE(text.out.startsWith("Tavimar 5 draw statistics: 872 draws, Friday October 4, 1991 to "))
      << text.out.toStdString();

  const RunResult csv = RunWithoutDisplay({"--report", "--format", "csv", "--data", run.DataFile()});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_TRUE(csv.out.startsWith("span,draws,number,count,expected,z\nlast 208,208,1,")) << csv.out.toStdString();

  const RunResult json = RunWithoutDisplay({"--report", "--format=json", "--data", run.DataFile()});
  EXPECT_EQ(json.exitCode, 0);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8(), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(document.object()["draws"].toInt(), 872);
  EXPECT_EQ(document.object()["numbers"].toArray().size(), 35);
  // Nothing was written: no data file came of it.
  EXPECT_FALSE(QFile::exists(run.DataFile()));
}

TEST(Statistics, CheckReadsTheDataFile) {
  const ProgramRun run;
  WriteHistory(run.DataFile());
  const RunResult csv = RunWithoutDisplay({"--check", "5,4,3,2,1", "--format", "csv", "--data", run.DataFile()});
  EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
  const QStringList lines = csv.Lines();
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines[0], "matches,draws,expected");
  EXPECT_TRUE(lines[1].startsWith("0,270,")) << lines[1].toStdString();
  EXPECT_TRUE(lines[6].startsWith("5,30,")) << lines[6].toStdString();
  EXPECT_EQ(lines[7], "draw,date,n1,n2,n3,n4,n5,matches");
  EXPECT_EQ(lines[8], "0,1991-10-04,1,2,3,4,5,5");
  EXPECT_EQ(lines.size(), 8 + 30);

  const RunResult report = RunWithoutDisplay({"--report", "--format", "json", "--data", run.DataFile()});
  EXPECT_EQ(QJsonDocument::fromJson(report.out.toUtf8()).object()["draws"].toInt(), 300);
}

// --report with --check prints both as one document in each form, the report first: in JSON one
// object that a JSON reader takes whole, with the two as its members.
TEST(Statistics, ReportAndCheckTogetherAreOneDocumentInEachForm) {
  const ProgramRun run;
  WriteHistory(run.DataFile());
  const QStringList check{"--check", "3, 9, 17, 22, 30"};
  const QStringList data{"--data", run.DataFile()};
  for (const QString format : {"text", "csv", "json"}) {
    SCOPED_TRACE(format.toStdString());
    const QStringList form{"--format", format};
    const RunResult both = RunWithoutDisplay(QStringList{"--report"} + check + form + data);
    ASSERT_EQ(both.exitCode, 0) << both.err.toStdString();
    EXPECT_TRUE(both.err.isEmpty()) << both.err.toStdString();
    const RunResult report = RunWithoutDisplay(QStringList{"--report"} + form + data);
    const RunResult checked = RunWithoutDisplay(check + form + data);
    ASSERT_EQ(report.exitCode, 0);
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    // In either order on the command line.
    EXPECT_EQ(RunWithoutDisplay(check + form + data + QStringList{"--report"}).out, both.out);
    if (format != "json") {
      EXPECT_EQ(both.out, report.out + "\n" + checked.out);
      continue;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(both.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.object().keys(), (QStringList{"check", "report"}));
    EXPECT_EQ(document.object()["report"].toObject(), QJsonDocument::fromJson(report.out.toUtf8()).object());
    EXPECT_EQ(document.object()["check"].toObject(), QJsonDocument::fromJson(checked.out.toUtf8()).object());
    EXPECT_TRUE(both.out.startsWith("{\n  \"report\": {\n")) << both.out.left(40).toStdString();
  }
}

TEST(Statistics, RunsBesideACopyThatHoldsTheFile) {
  const ProgramRun run;
  ProgramProcess live = run.Live();
  ASSERT_TRUE(live.Answers());
  const RunResult check = run.Run({"--check", "3,9,17,22,30", "--data", run.DataFile()});
  EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
  EXPECT_TRUE(check.out.startsWith("Tavimar 5 draws that matched 3 9 17 22 30: 872 draws")) << check.out.toStdString();
  EXPECT_TRUE(live.Answers());
  EXPECT_EQ(live.Finish().exitCode, 0);
}

// Statistics only read: a file they cannot use is left where it is, and no figures of other
// draws stand in for its own.
TEST(Statistics, OfADamagedFileAreNoneAndLeaveItWhereItIs) {
  const ProgramRun run;
  QFile damaged(run.DataFile());
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write(QByteArray(5405, '\x07'));
  damaged.close();
  for (const QStringList& asked :
       {QStringList{"--report"}, QStringList{"--check", "3,9,17,22,30", "--format", "json"}}) {
    SCOPED_TRACE(asked.join(' ').toStdString());
    const RunResult report = RunWithoutDisplay(asked + QStringList{"--data", run.DataFile()});
    EXPECT_EQ(report.exitCode, 2);
    EXPECT_EQ(report.out, "");
    EXPECT_EQ(report.err, QString("tavimar5: no statistics: the draw-history file %1 cannot be used: it is 5405 bytes "
                                  "long, but its 1463 draws take 8361 bytes\n")
                              .arg(run.DataFile()));
  }
  EXPECT_EQ(QFileInfo(run.DataFile()).size(), 5405);
  EXPECT_FALSE(QFile::exists(run.DataFile() + ".damaged"));
}

TEST(Statistics, ABadCheckEndsWithTheReason) {
  const ProgramRun run;
  const RunResult bad = RunWithoutDisplay({"--check", "3,9,17,22,99", "--data", run.DataFile()});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_TRUE(bad.out.isEmpty());
  EXPECT_TRUE(bad.err.startsWith("tavimar5: --check: \"99\" is not a number from 1 to 35\nUsage: tavimar5 "))
      << bad.err.toStdString();
}

// Where a window of the program lies on the display, with the frame the window manager added.
QRect FrameOn(const XServer& display, const QString& id) {
  const QString info = display.Tool("xwininfo", {"-id", id});
  const auto number = [&info](const char* label) {
    return QRegularExpression(QString(label) + ": +(-?\\d+)").match(info).captured(1).toInt();
  };
  const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                     number("Height"));
  const auto extents = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                           .match(display.Tool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
  if (!extents.hasMatch()) return {};
  return client.marginsAdded(QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(),
                                      extents.captured(2).toInt(), extents.captured(4).toInt()));
}

QString Text(const QRect& rect) {
  return QString("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.left()).arg(rect.top());
}

// On a real X server with a window manager, on a laptop's 1366 x 768 screen and on one of twice
// that at scale 2: the window with its frame (and so its Save and Close) within the screen, beside
// the main window rather than over it.
TEST(Statistics, TheWindowWithItsFrameFitsTheScreenBesideTheMainWindow) {
  const QString missing = MissingTools({"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"});
  if (!missing.isEmpty()) {
    if (ToolsRequired()) FAIL() << "needs " << missing.toStdString();
    GTEST_SKIP() << "needs " << missing.toStdString();
  }
  for (const auto& [screen, scale] : {std::pair{QSize(1366, 768), 1}, std::pair{QSize(2732, 1536), 2}}) {
    SCOPED_TRACE(QString("%1 x %2 at scale %3").arg(screen.width()).arg(screen.height()).arg(scale).toStdString());
    const XServer display(true, screen);
    ASSERT_EQ(display.Problem().toStdString(), "");
    const ProgramRun run;
    QProcessEnvironment environment = display.Environment(OffscreenEnvironment());
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    ProgramProcess program = run.Live({environment});
    const auto window = [&display](const char* title) {
      return display.Tool("xdotool", {"search", "--onlyvisible", "--name", QString(title) + "$"}).section('\n', 0, 0);
    };
    QString main;
    ASSERT_TRUE(WaitFor([&] {
      main = window("Lottery Analyzer");
      return !main.isEmpty() && FrameOn(display, main).isValid();
    })) << program.Status();
    // Opened as F9 opens it, once the main window stands framed.
    program.Write("statistics\n");
    QString statistics;
    ASSERT_TRUE(WaitFor([&] {
      statistics = window("Tavimar 5 Statistics");
      return !statistics.isEmpty() && FrameOn(display, statistics).isValid();
    })) << program.Status();
    const QRect whole(QPoint(0, 0), screen);
    const QRect mainFrame = FrameOn(display, main);
    QRect frame;
    const bool fits = WaitFor([&] {
      frame = FrameOn(display, statistics);
      return whole.contains(frame) && !frame.intersects(mainFrame);
    });
    EXPECT_TRUE(fits) << "its frame " << Text(frame).toStdString() << ", the main window's "
                      << Text(mainFrame).toStdString();
    // As large as the screen beside the main window allows: its frame ends at the screen's edges
    // (at scale 2 within one of the program's pixels: the frame's odd device pixels are rounded up).
    EXPECT_LE(whole.right() - frame.right(), (scale - 1) * 2) << Text(frame).toStdString();
    EXPECT_LE(whole.bottom() - frame.bottom(), (scale - 1) * 2) << Text(frame).toStdString();
    EXPECT_EQ(program.Finish().exitCode, 0);
  }
}

// The statistics are a part of the program loaded on first use: a program found without it says
// so, and the windows do not need it.
TEST(Statistics, AProgramWithoutItsStatisticsPartSaysSo) {
  const ProgramRun run;
  const QString program = run.Path("tavimar5");
  ASSERT_TRUE(QFile::copy(TAVIMAR5_PROGRAM, program));
  const RunResult report = RunToEnd({"--data", run.DataFile(), "--report"}, {}, {.program = program});
  EXPECT_EQ(report.exitCode, 2);
  EXPECT_TRUE(report.out.isEmpty());
  EXPECT_TRUE(report.err.startsWith("tavimar5: cannot load the part " + QFileInfo(program).absolutePath() + "/"))
      << report.err.toStdString();
  EXPECT_TRUE(report.err.contains("/tavimar5-statistics.so of the program: ")) << report.err.toStdString();
  const RunResult windows = RunToEnd({"--data", run.DataFile(), "--script", "-"}, "state\n", {.program = program});
  EXPECT_EQ(windows.exitCode, 0) << windows.err.toStdString();
  EXPECT_TRUE(windows.out.startsWith("view=0 ")) << windows.out.toStdString();
}

}  // namespace
}  // namespace tavimar::testing
