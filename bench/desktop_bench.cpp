// The statistics window shown with its figures and a ticket checked there, over a history of
// 30 000 draws, and a screen printed into a PDF file, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string_view>

#include "data/built_in_history.h"
#include "long_history.h"
#include "program/composition.h"
#include "program/statistics/part_statistics.h"
#include "qt/doors/desktop_actions.h"
#include "qt/printing/printed_screen.h"
#include "qt/statistics/statistics_window.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"
#include "support/temp_folder.h"

extern "C" const tavimar::program::StatisticsPart* tavimar5_statistics_part();

namespace tavimar::qt {
namespace {

constexpr int kLongHistory = 30000;

// From nothing to the window on the screen with every figure: made, computed, laid out and
// painted.
void BM_StatisticsWindowShown(benchmark::State& state) {
  const data::DrawStore store = bench::LongStore(kLongHistory);
  program::PartStatistics statistics(*tavimar5_statistics_part());
  for (auto _ : state) {
    StatisticsWindow window(statistics, store);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.TablesText().size());
    state.PauseTiming();
    window.hide();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StatisticsWindowShown)->Unit(benchmark::kMillisecond);

// A ticket entered in the window shown, until its answer is painted.
void BM_TicketChecked(benchmark::State& state) {
  const data::DrawStore store = bench::LongStore(kLongHistory);
  program::PartStatistics statistics(*tavimar5_statistics_part());
  StatisticsWindow window(statistics, store);
  window.show();
  QApplication::processEvents();
  int k = 0;
  for (auto _ : state) {
    // Tickets that differ, so that each answer is new.
    const std::string_view ticket = (k++ % 2 == 0) ? "3 9 17 22 30" : "1 2 3 4 5";
    benchmark::DoNotOptimize(window.CheckTicket(ticket).size());
    QApplication::processEvents();
  }
}
BENCHMARK(BM_TicketChecked)->Unit(benchmark::kMillisecond);

// The Frequency Analyzer as it is shown, printed into a PDF file.
void BM_PrintToPdf(benchmark::State& state) {
  shell::AppState appState{data::DrawStore(data::BuiltInHistory())};
  const program::Composition program = program::Compose();
  QtPlatform platform;
  shell::Shell shell(appState, program.handlers, program.catalog, platform);
  platform.Attach(shell);
  shell.Start();
  platform.Widget(*shell.MainWindow())->Button(1000)->click();
  QApplication::processEvents();
  const PrintedScreen screen{"Frequency Analyzer", "The newest draw: Friday August 1, 1997",
                             DesktopActions::PictureOf(*platform.Widget(*shell.Top()))};
  const testing::TempFolder folder;
  const QString path = QString::fromStdString(folder.Path("page.pdf"));
  for (auto _ : state) {
    const QString problem = PrintToPdf(screen, path);
    if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
  }
}
BENCHMARK(BM_PrintToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavimar::qt

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
