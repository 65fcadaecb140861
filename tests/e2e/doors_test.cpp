// What the context menus and the statistics window do, through the script commands that do the
// same with the file their dialogs would ask for: the picture copied, saved and printed, the
// draws imported and exported, the last save undone, and the statistics window's tables.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "data/csv/draw_csv.h"
#include "data/store_file.h"
#include "e2e/script_run.h"
#include "support/history_blocks.h"

namespace tavimar::testing {
namespace {

QImage Rgb(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// Skips the test where poppler's tools are missing (fails it in CI).
#define REQUIRE_POPPLER()                                                               \
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {                           \
    if (!qEnvironmentVariableIsEmpty("CI")) FAIL() << "needs pdftoppm (poppler-utils)"; \
    GTEST_SKIP() << "needs pdftoppm (poppler-utils)";                                   \
  }

// The picture on the printed page, rendered back at `dpi` and read at the middle of each of its
// pixels: the page holds it enlarged by a whole factor, so each of its pixels is a square there.
QImage PrintedPicture(const QString& pdf, QSize size, int dpi, int* squareSide) {
  QProcess render;
  // The upper 7 inches of the page, where the lines and the picture are (the whole page would be
  // larger than an image is read).
  render.start("pdftoppm", {"-r", QString::number(dpi), "-H", QString::number(7 * dpi), "-singlefile", pdf, pdf});
  if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
  const QImage page = Rgb(pdf + ".ppm");
  // The picture is wider than the two lines above it and lies below them: the box of what is not
  // white is its own across and at the bottom.
  int left = page.width(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      if ((row[x] & 0xFFFFFF) == 0xFFFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = y;
    }
  }
  if (right < 0) return {};
  // A screen pixel is a whole number of the printer's 1200 dpi pixels: a multiple of dpi/1200 here.
  const double step = dpi / 1200.0;
  const double side = std::round((right + 1 - left) / static_cast<double>(size.width()) / step) * step;
  *squareSide = static_cast<int>(side);
  const double top = bottom + 1 - side * size.height();
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      picture.setPixel(x, y,
                       page.pixel(static_cast<int>(left + (x + 0.5) * side), static_cast<int>(top + (y + 0.5) * side)));
    }
  }
  return picture;
}

TEST(Doors, ThePictureCopiedSavedAndPrintedIsTheScreenAsItIsShown) {
  REQUIRE_POPPLER();
  const ProgramRun run;
  const RunResult result = run.Script(
      QString("button 1000\ncopy\nclipboard %1\npicture %2\nwindow %3\nprint %4\n")
          .arg(run.Path("copied.png"), run.Path("saved.png"), run.Path("window.png"), run.Path("printed.pdf")));
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QImage copied = Rgb(run.Path("copied.png"));
  ASSERT_EQ(copied.size(), QSize(638, 440));
  EXPECT_EQ(Rgb(run.Path("saved.png")), copied);
  // What the window shows below its menu bar.
  const QImage window = Rgb(run.Path("window.png"));
  EXPECT_EQ(window.copy(0, window.height() - 440, 638, 440), copied);
  // Rendered back, the page holds the picture pixel for pixel, each pixel a square 7 of the
  // 600 dpi pixels wide: 14 printer pixels, the largest whole factor the page's width takes.
  int side = 0;
  const QImage printed = PrintedPicture(run.Path("printed.pdf"), copied.size(), 600, &side);
  ASSERT_FALSE(printed.isNull());
  EXPECT_EQ(side, 7);
  int differing = 0;
  for (int y = 0; y < copied.height(); ++y) {
    for (int x = 0; x < copied.width(); ++x) differing += printed.pixel(x, y) != copied.pixel(x, y) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

std::string CsvOf(int drawCount) { return data::FormatDrawCsv(Decoded(SyntheticBlock(drawCount))); }

TEST(Doors, ImportExportAndUndoDoWhatTheMenuDoes) {
  const ProgramRun run;
  data::StoreFile(run.DataFile().toStdString()).Save(Decoded(SyntheticBlock(900)));
  const QByteArray before = ReadFile(run.DataFile());
  WriteFile(run.Path("new.csv"), QByteArray::fromStdString(CsvOf(1204)));
  const RunResult result = run.Script(QString("export %1\nimport %2\ndialog\nok\nstate\nundo\ndialog\nok\nstate\n")
                                          .arg(run.Path("out.csv"), run.Path("new.csv")));
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(ReadFile(run.Path("out.csv")).toStdString(), CsvOf(900));
  const QStringList lines = result.Lines();
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], R"(caption "Velmora 'Tavimar 5' Lottery Analyzer")");
  EXPECT_EQ(
      lines[1],
      R"(text "Replace the 900 draws with the 1 204 draws of new.csv? The current history is kept as draws.dat.bak.")");
  EXPECT_TRUE(lines[2].contains(" count=1204 ")) << lines[2].toStdString();
  EXPECT_EQ(
      lines[4],
      R"(text "Go back to the 900 draws kept before the last save? The 1 204 draws in use now are kept as draws.dat.bak.")");
  EXPECT_TRUE(lines[5].contains(" count=900 ")) << lines[5].toStdString();
  EXPECT_EQ(ReadFile(run.DataFile()), before);
  EXPECT_EQ(data::ReadStoreFile(run.DataFile().toStdString() + ".bak").history->DrawCount(), 1204);
}

TEST(Doors, TheStatisticsWindowsTablesAreTheCsvOfReportAndCheck) {
  for (const int drawCount : {0, 30000}) {
    SCOPED_TRACE(drawCount);
    const ProgramRun run;
    if (drawCount > 0) data::StoreFile(run.DataFile().toStdString()).Save(Decoded(SyntheticBlock(drawCount)));
    const RunResult window = run.Script("statistics\nstate\ncheck 3,9,17,22,30\ntables\n");
    ASSERT_EQ(window.exitCode, 0) << window.err.toStdString();
    // The screens go on as before: the main window is on top.
    ASSERT_TRUE(window.out.startsWith("view=0 ")) << window.out.left(200).toStdString();
    const RunResult report = run.Run({"--data", run.DataFile(), "--report", "--format", "csv"});
    const RunResult check = run.Run({"--data", run.DataFile(), "--check", "3,9,17,22,30", "--format", "csv"});
    // Each table after its title line, tab-separated: the CSV, the titles left out.
    QString csv;
    bool title = true;
    for (const QString& line : window.out.section('\n', 1).split('\n')) {
      if (!title) csv += QString(line).replace('\t', ',') + '\n';
      title = line.isEmpty();
    }
    EXPECT_EQ(csv.chopped(1), report.out + "\n" + check.out);
  }
}

TEST(Doors, SaveWritesTheFiguresAsTheStatisticsWindowsSaveButtonsDo) {
  const ProgramRun run;
  const RunResult window =
      run.Script(QString("statistics\nsave %1\ncheck 3,9,17,22,30\nsave %2\nsave %3\n")
                     .arg(run.Path("report.json"), run.Path("figures.csv"), run.Path("UPPER.CSV")));
  ASSERT_EQ(window.exitCode, 0) << window.err.toStdString();
  const RunResult json = run.Run({"--data", run.DataFile(), "--report", "--format", "json"});
  const RunResult report = run.Run({"--data", run.DataFile(), "--report", "--format", "csv"});
  const RunResult check = run.Run({"--data", run.DataFile(), "--check", "3,9,17,22,30", "--format", "csv"});
  // Without a ticket, the report; with one, the report and the ticket's check after a blank line.
  EXPECT_EQ(ReadFile(run.Path("report.json")).toStdString(), json.out.toStdString());
  EXPECT_EQ(ReadFile(run.Path("figures.csv")).toStdString(), (report.out + "\n" + check.out).toStdString());
  EXPECT_EQ(ReadFile(run.Path("UPPER.CSV")), ReadFile(run.Path("figures.csv")));
}

// The question a close of Enter New Data asks while numbers are entered, which ok cannot answer.
TEST(Doors, PressAnswersTheQuestionACloseAsks) {
  const ProgramRun run;
  // The newest draw (6 16 18 22 29) on Enter New Data with 6 dropped and 12 picked, then Esc.
  const QString entered = "button 1006\nbutton 1020\nclick 79 353\nclick 120 314\nkey Esc\n";
  const RunResult ok = run.Script(entered + "ok\n");
  EXPECT_EQ(ok.exitCode, 2);
  EXPECT_EQ(ok.err.trimmed().toStdString(), "<stdin>:6: ok: the box has no OK or Yes");

  const RunResult answered =
      run.Script(entered +
                 "press Cancel\nstate\nkey Esc\npress Discard\nstate\nbutton 1020\nclick 79 353\n"
                 "key Esc\npress &Save\n");
  EXPECT_EQ(answered.exitCode, 2);
  EXPECT_EQ(answered.err.trimmed().toStdString(), "<stdin>:14: press: the box has no button &Save");
  const QStringList lines = answered.Lines();
  ASSERT_EQ(lines.size(), 2) << answered.out.toStdString();
  // Cancel: still on Enter New Data with the numbers; Discard: back on its calendar, nothing saved.
  EXPECT_TRUE(lines[0].startsWith("view=13 ") && lines[0].endsWith(" entry=12,16,18,22,29 valid=1"))
      << lines[0].toStdString();
  EXPECT_TRUE(lines[1].startsWith("view=7 ")) << lines[1].toStdString();
  EXPECT_FALSE(QFile::exists(run.DataFile()));

  const RunResult saved = run.Script(entered + "press Save\nstate\n");
  ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
  EXPECT_TRUE(saved.out.startsWith("view=7 ")) << saved.out.toStdString();
  const data::StoredHistory stored = data::ReadStoreFile(run.DataFile().toStdString());
  ASSERT_TRUE(stored.history);
  EXPECT_EQ(stored.history->Archive(stored.history->DrawCount() - 1).numbers,
            (std::array<std::uint8_t, 5>{12, 16, 18, 22, 29}));
}

TEST(Doors, AFileGivenOnTheCommandLineIsAskedAboutAsADropOfItIs) {
  const ProgramRun run;
  WriteFile(run.Path("draws 2.csv"), QByteArray::fromStdString(CsvOf(1204)));
  const RunResult result =
      run.Run({"--data", run.DataFile(), "--script", "-", run.Path("draws 2.csv")}, "dialog\nok\nstate\n");
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  const QStringList lines = result.Lines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(
      lines[1],
      R"(text "Replace the 872 draws with the 1 204 draws of draws 2.csv? The current history is kept as draws.dat.bak.")");
  EXPECT_TRUE(lines[2].contains(" count=1204 "));
}

TEST(Doors, ACommandWhereItDoesNotApplySaysWhy) {
  const ProgramRun run;
  const std::pair<QString, QString> cases[] = {
      {"check 3,9,17,22,30\n", "<stdin>:1: check: the statistics window does not hold the focus (statistics opens it)"},
      {"tables\n", "<stdin>:1: tables: the statistics window does not hold the focus (statistics opens it)"},
      {"statistics\nbutton 1000\n",
       "<stdin>:2: button: the statistics window holds the focus; focus top goes back to the screens"},
      {"statistics\ncheck 3 9 17 22\n", "<stdin>:2: check: a ticket holds five numbers from 1 to 35; this one holds 4"},
      {"focus statistics\n", "<stdin>:1: focus: the statistics window is not open (statistics opens it)"},
      {"clipboard x.png\n", "<stdin>:1: clipboard: the clipboard holds no picture"},
      {"button 1000\nimport x.csv\n",
       "<stdin>:2: import: draws are imported on the main window, while no screen or dialog is open over it"},
      {"undo\n", "<stdin>:1: undo: there is no save to undo: " + run.DataFile() + ".bak is not there"},
      {"import x.csv\nundo\n", "<stdin>:2: undo: a box is open; answer it with ok first"},
      {"print\n", "<stdin>:1: print takes a file name"},
      {"save x.csv\n", "<stdin>:1: save: the statistics window does not hold the focus (statistics opens it)"},
      {"statistics\nsave figures.txt\n", "<stdin>:2: save: figures.txt must end in .csv or .json"},
      {"statistics\nsave\n", "<stdin>:2: save takes a file name ending in .csv or .json"},
      {"press OK\n", "<stdin>:1: press: no box or dialog is open"},
      // The box that says why nothing was imported has a button "OK", as it is written.
      {"import x.csv\npress Ok\n", "<stdin>:2: press: the box has no button Ok"},
  };
  for (const auto& [script, error] : cases) {
    SCOPED_TRACE(script.toStdString());
    const RunResult result = run.Script(script);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.trimmed(), error);
  }
  // Back from the statistics window, the screens take the commands again.
  const RunResult back = run.Script("statistics\nfocus top\nbutton 1000\nstate\n");
  EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
  EXPECT_TRUE(back.out.startsWith("view=1 "));
}

// Beside a copy that runs on the same draws, a file given is handed to that copy, which asks about
// it as a drop of it does; the second copy ends at once.
TEST(Doors, AFileGivenBesideARunningCopyIsHandedToIt) {
  const ProgramRun run;
  WriteFile(run.Path("new draws.csv"), QByteArray::fromStdString(CsvOf(1204)));
  ProgramProcess live = run.Live();
  ASSERT_TRUE(live.Answers());
  // Named from the test's folder, as a file manager may pass it: the running copy is handed the
  // whole path.
  const RunResult second = run.Run({"--data", run.DataFile(), "new draws.csv"}, {}, {.folder = run.Path("")});
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.err, "tavimar5: already running on " + run.DataFile() +
                            "; handed new draws.csv to it, which asks about it now\n");
  const RunResult ended = live.Finish("dialog\nok\nstate\n");
  EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
  const QStringList lines = ended.Lines();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.contains(
      R"(text "Replace the 872 draws with the 1 204 draws of new draws.csv? The current history is kept as draws.dat.bak.")"))
      << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.last().contains(" count=1204 ")) << lines.last().toStdString();
}

}  // namespace
}  // namespace tavimar::testing
