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

void Print(const PrintedScreen& screen, QWidget& parent, std::function<void(const QString& problem)> printed) {
  // The dialog's own printer, which goes with it.
  auto* dialog = new QPrintDialog(&parent);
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
