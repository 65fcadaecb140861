#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>

#include "data/draw_store.h"
#include "qt/printing/printed_screen.h"
#include "qt/statistics/statistics_view.h"
#include "shell/statistics/statistics_source.h"
#include "system/loadable_part.h"

namespace tavimar::qt {

// The statistics window and the printing of screens live in a part of the program of their own,
// loaded the first time one of them is asked for: their code, and Qt's print support, cost a
// start of the windows nothing.
struct DesktopPart {
  static constexpr std::string_view kFileName = "tavimar5-desktop.so";
  static constexpr const char* kEntryName = "tavimar5_desktop_part";
  static constexpr std::string_view kName = "the desktop part";

  std::string_view version;  // the program's: a part of another version is not used
  // Opens the print dialog over `parent` and returns at once. Once the user has chosen a printer
  // (or "Print to File", a PDF), the screen is printed there on one page, and `printed` is told
  // what went wrong, or nothing; a dialog that is cancelled prints nothing and tells nothing.
  void (*print)(const PrintedScreen& screen, QWidget& parent, std::function<void(const QString& problem)> printed);
  // The page as a PDF file (PrintToPdf).
  QString (*printToPdf)(const PrintedScreen& screen, const QString& path);
  // The statistics window (StatisticsWindow) of the history in use, `store`, from `source`.
  std::unique_ptr<StatisticsView> (*statisticsWindow)(shell::StatisticsSource& source, const data::DrawStore& store);
};

using DesktopLoader = system::LoadedPart<DesktopPart>;

}  // namespace tavimar::qt
