// The desktop part (tavimar5-desktop.so): the print dialog and the printer it chooses, the PDF
// of a page, and the statistics window. Its entry is the one symbol it shows.
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "qt/desktop_part.h"
#include "qt/statistics_window.h"
#include "version.h"

namespace tavimar::qt {
namespace {

// The printer of a print dialog, made before the dialog and gone after it.
struct PrinterOfDialog {
  // Its own pixels, not the screen's: a PDF's are 1200 to the inch.
  QPrinter own{QPrinter::HighResolution};
};

class PrintDialog final : private PrinterOfDialog, public QPrintDialog {
 public:
  explicit PrintDialog(QWidget& parent) : QPrintDialog(&own, &parent) {}
};

void Print(const PrintedScreen& screen, QWidget& parent, std::function<void(const QString& problem)> printed) {
  auto* dialog = new PrintDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setOption(QAbstractPrintDialog::PrintToFile);
  dialog->setOptions(dialog->options() & ~(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                                           QAbstractPrintDialog::PrintCurrentPage));
  dialog->printer()->setDocName(screen.title);
  QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, screen, printed = std::move(printed)] {
    QPrinter& printer = *dialog->printer();
    QPainter painter;
    if (!painter.begin(&printer)) {
      const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
      printed(QString("cannot print on %1").arg(where));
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
