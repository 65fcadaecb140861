// The desktop part (tavimar5-desktop.so): the print dialog and the printer it chooses, the PDF
// of a page, and the statistics window. Its entry is the one symbol it shows.
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/files/file_question.h"
#include "qt/files/remembered_folders.h"
#include "qt/printing/desktop_part.h"
#include "qt/statistics/statistics_window.h"
#include "version.h"

namespace tavimar::qt {
namespace {

// The printer of a print dialog, made before the dialog (which reads it as it is made) and gone
// after it.
struct PrinterOfDialog {
  explicit PrinterOfDialog(const QString& title) {
    own.setDocName(title);
    // "Print to File" offers a file in the folder of the last one; the printer chosen is still
    // the default one (the file's name made it a PDF printer).
    if (const QString folder = RememberedFolder(FileKind::PrintedPage); !folder.isEmpty()) {
      own.setOutputFileName(QDir(folder).filePath(FileNameOf(title, "pdf")));
      own.setOutputFormat(QPrinter::NativeFormat);
    }
  }
  // Its own pixels, not the screen's: a PDF's are 1200 to the inch.
  QPrinter own{QPrinter::HighResolution};
};

class PrintDialog final : private PrinterOfDialog, public QPrintDialog {
 public:
  PrintDialog(const QString& title, QWidget& parent) : PrinterOfDialog(title), QPrintDialog(&own, &parent) {}
};

void Print(const PrintedScreen& screen, QWidget& parent, std::function<void(const QString& problem)> printed) {
  auto* dialog = new PrintDialog(screen.title, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setOption(QAbstractPrintDialog::PrintToFile);
  dialog->setOptions(dialog->options() & ~(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                                           QAbstractPrintDialog::PrintCurrentPage));
  QPrinter& printer = *dialog->printer();
  QObject::connect(dialog, &QDialog::accepted, dialog, [&printer, screen, printed = std::move(printed)] {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (toFile) RememberFolderOf(FileKind::PrintedPage, printer.outputFileName());
    QPainter painter;
    if (!painter.begin(&printer)) {
      printed(QString("cannot print on %1").arg(toFile ? printer.outputFileName() : printer.printerName()));
      return;
    }
    PaintPrintedScreen(painter, screen);
    painter.end();
    printed({});
  });
  dialog->open();
}

std::unique_ptr<StatisticsView> MakeStatisticsWindow(shell::StatisticsSource& source, const data::DrawStore& store) {
  return std::make_unique<StatisticsWindow>(source, store);
}

}  // namespace
}  // namespace tavimar::qt

extern "C" [[gnu::visibility("default")]] const tavimar::qt::DesktopPart* tavimar5_desktop_part() {
  using namespace tavimar::qt;
  static constexpr DesktopPart part{tavimar::kProgramVersion, &Print, &PrintToPdf, &MakeStatisticsWindow};
  return &part;
}
