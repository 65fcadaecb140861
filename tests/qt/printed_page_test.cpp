// The printed page, at the scale of the screens this test program runs at (CTest runs it at 1 and
// at 2): the screen's picture at scale 1, enlarged by the largest whole factor of the printer's
// pixels that the page's width takes, centred below the title and the date, through the print
// dialog at any printer resolution and through the script's print alike.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <optional>

#include "e2e/program_process.h"
#include "qt/desktop_program.h"

namespace tavimar::qt {
namespace {

using shell::ContextCommand;
using testing::DesktopProgram;

constexpr int kOverdueChart = 1003;  // the main window's button for it

// What a tool printed on standard output.
QString Output(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QImage Rgb(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

// The 'OVERDUE' Chart of the built-in draws as the program saves its picture at scale 1 (Save
// Picture's file), whatever the scale of this test: what the page is to show.
QImage ScaleOnePicture(const QString& folder) {
  QProcessEnvironment environment = testing::OffscreenEnvironment();
  environment.remove("QT_SCALE_FACTOR");
  environment.insert("HOME", folder);
  environment.insert("XDG_CONFIG_HOME", folder + "/.config");
  const QString png = folder + "/scale 1.png";
  const testing::RunResult result =
      testing::RunToEnd({"--data", folder + "/no draws.dat", "--script", "-"},
                        QString("button %1\npicture %2\n").arg(kOverdueChart).arg(png).toUtf8(), {environment});
  if (result.exitCode != 0) {
    ADD_FAILURE() << "the program at scale 1 said: " << result.err.toStdString();
    return {};
  }
  return Rgb(png);
}

// The one picture on the page, as the PDF holds it, and its pixels per inch there.
struct PagePicture {
  QImage picture;
  double ppi = 0;
  QString problem;  // what pdfimages listed, where it was not one lossless picture
};

PagePicture PictureOnPage(const QString& pdf) {
  const QStringList listed = Output("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  // Two lines of header; page num type width height color comp bpc enc interp object ID x-ppi ...
  if (listed.size() != 3) return {{}, 0, listed.join('\n')};
  const QStringList row = listed[2].simplified().split(' ');
  if (row.size() < 13 || row[2] != "image" || row[8] == "jpeg") return {{}, 0, listed.join('\n')};
  Output("pdfimages", {"-png", pdf, pdf});
  return {Rgb(pdf + "-000.png"), row[12].toDouble(), {}};
}

// The columns of the page rendered at 72 dpi left white either side of what is printed (the
// picture, which is wider than the lines above it).
std::pair<int, int> SideGaps(const QString& pdf) {
  Output("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, pdf + "-page"});
  const QImage page = Rgb(pdf + "-page.png");
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if ((page.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, page.width() - 1 - right};
}

// Prints the screen through the print dialog as the user does: "Print to File (PDF)" chosen, the
// file named, Print pressed; on a printer of `dpi` where one is given, else at the resolution the
// dialog's printer has.
void PrintThroughTheDialog(DesktopProgram& program, ScreenWidget& screen, const QString& pdf, std::optional<int> dpi) {
  program.Actions().Choose(ContextCommand::Print, screen);
  const QList<QPrintDialog*> dialogs = testing::OpenWindows<QPrintDialog>();
  ASSERT_EQ(dialogs.size(), 1);
  QPrintDialog& dialog = *dialogs.front();
  auto* printers = dialog.findChild<QComboBox*>("printers");
  ASSERT_NE(printers, nullptr);
  printers->setCurrentIndex(printers->count() - 1);
  ASSERT_TRUE(printers->currentText().startsWith("Print to File")) << printers->currentText().toStdString();
  for (QLineEdit* field : dialog.findChildren<QLineEdit*>("filename")) field->setText(pdf);
  if (dpi) dialog.printer()->setResolution(*dpi);
  static_cast<QDialog&>(dialog).accept();
  QApplication::processEvents();
}

// How far the two pictures are apart: on the drawing of the screen, and on its push buttons,
// which the widget style paints. At scale 2 it shades them through an image of the application's
// pixel ratio and leaves the text unhinted, so that they come out a little apart from scale 1's.
struct Differences {
  int drawing = 0;         // pixels that differ outside the buttons
  int buttons = 0;         // pixels that differ on them
  double buttonsMean = 0;  // how many levels a colour channel differs there on average
};

Differences Compare(const QImage& printed, const QImage& shown, ScreenWidget& screen) {
  QList<QRect> buttons;
  for (QPushButton* button : screen.Client().findChildren<QPushButton*>()) {
    buttons << QRect(button->mapTo(&screen.Client(), QPoint(0, 0)), button->size());
  }
  Differences differences;
  long levels = 0, buttonPixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = printed.pixel(x, y), b = shown.pixel(x, y);
      const bool onButton = std::ranges::any_of(buttons, [x, y](const QRect& r) { return r.contains(x, y); });
      buttonPixels += onButton ? 1 : 0;
      if (a == b) continue;
      if (!onButton) {
        ++differences.drawing;
        continue;
      }
      ++differences.buttons;
      levels += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  }
  differences.buttonsMean =
      buttonPixels > 0 ? static_cast<double>(levels) / 3.0 / static_cast<double>(buttonPixels) : 0;
  return differences;
}

TEST(PrintedPage, IsTheScaleOnePictureAtTheLargestWholeFactorThatFitsAtEveryResolution) {
  if (QStandardPaths::findExecutable("pdfimages").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("CI")) FAIL() << "needs pdfimages and pdftoppm (poppler-utils)";
    GTEST_SKIP() << "needs pdfimages and pdftoppm (poppler-utils)";
  }
  // The scale CTest runs this program at, which the screens take.
  const int scale = qEnvironmentVariableIsSet("TAVIMAR5_TEST_SCALE_FACTOR")
                        ? qEnvironmentVariableIntValue("TAVIMAR5_TEST_SCALE_FACTOR")
                        : 1;
  ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);

  DesktopProgram program(0);
  ScreenWidget& screen = program.Open(kOverdueChart);
  const QImage shown = ScaleOnePicture(QString::fromStdString(program.Path("")));
  ASSERT_EQ(shown.size(), QSize(638, 440));
  if (scale == 1) {
    EXPECT_EQ(DesktopActions::PictureOf(screen).convertToFormat(QImage::Format_RGB32), shown);
  }

  // An A4 page (or a letter page: the same factors) with Qt's margins of 10 points, printable
  // 8.0 inches across: 767 pixels at 96 dpi, 2395 at 300, 4791 at 600 and 9583 at 1200.
  enum class Door { Dialog, Script };
  struct Case {
    Door door;
    std::optional<int> dpi;  // the printer's, where the test gives it one
    int resolution;          // at which the page is made
    int factor;              // printer pixels a side for a pixel of the picture
  };
  const Case cases[] = {
      {Door::Dialog, 96, 96, 1},    {Door::Dialog, 300, 300, 3},
      {Door::Dialog, 600, 600, 7},  {Door::Dialog, std::nullopt, 1200, 15},  // the dialog's own: high resolution
      {Door::Script, {}, 1200, 15},                                          // print FILE.pdf
  };
  for (const Case& c : cases) {
    const QString pdf = QString::fromStdString(program.Path(
        QString("%1 at %2.pdf").arg(c.door == Door::Dialog ? "dialog" : "script").arg(c.resolution).toStdString()));
    SCOPED_TRACE(pdf.toStdString());
    if (c.door == Door::Dialog) {
      PrintThroughTheDialog(program, screen, pdf, c.dpi);
    } else {
      ASSERT_EQ(program.Actions().PrintToPdf(screen, pdf), "");
    }
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList text = Output("pdftotext", {"-layout", pdf, "-"}).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(text.size(), 2);
    EXPECT_EQ(text[0].trimmed(), "'OVERDUE' Chart");
    EXPECT_EQ(text[1].trimmed(), "The newest draw: Friday August 1, 1997");

    const PagePicture page = PictureOnPage(pdf);
    ASSERT_TRUE(page.problem.isEmpty()) << page.problem.toStdString();
    ASSERT_EQ(page.picture.width(), shown.width());
    ASSERT_EQ(page.picture.height(), shown.height());
    // pdfimages gives the pixels per inch rounded to a whole number.
    EXPECT_NEAR(page.ppi, static_cast<double>(c.resolution) / c.factor, 0.5);
    const Differences differences = Compare(page.picture, shown, screen);
    EXPECT_EQ(differences.drawing, 0);
    if (scale == 1) {
      EXPECT_EQ(differences.buttons, 0);
    } else {
      // 0.6 here; a button's text left out would make it 4.
      EXPECT_LE(differences.buttonsMean, 2.0) << differences.buttons << " pixels of the buttons differ";
    }
    // Centred between the margins, and inside them.
    const auto [left, right] = SideGaps(pdf);
    EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
    EXPECT_GE(std::min(left, right), 9);
  }
}

}  // namespace
}  // namespace tavimar::qt
