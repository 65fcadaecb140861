#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "qt/doors/desktop_actions.h"
#include "qt/doors/hand_over.h"
#include "qt/program_windows/history_file.h"
#include "qt/windows/qt_platform.h"
#include "qt/windows/user_message.h"
#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_variant.h"
#include "shell/shell.h"
#include "shell/statistics/statistics_source.h"
#include "system/channel/instance_server.h"
#include "system/data_location.h"
#include "system/history_access.h"
#include "system/process_signals.h"

namespace tavimar::qt {

// The program's windows over the draw-history file `data`, with everything they use, from the
// start's notices until the main window is closed: for the user's run and a script's alike. From
// its construction on, copies that start are answered on `channel` (where this copy holds the
// lock), the files they hand over waiting for the windows, and a termination request ends the
// program (closing the main window at once, once it is up). `access` is what the run may do with
// the file, with the notices of the start.
class ProgramWindows {
 public:
  ProgramWindows(const system::DataLocation& data, system::HistoryAccess access, system::InstanceServer* channel,
                 MessageOutput output, const system::ProcessSignals& processSignals);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // Tells the start's notices, loads the history and opens the main window of the program made
  // of `handlers`, `catalog` and `statistics`, which outlive the windows; false where a
  // termination request ended the start meanwhile.
  bool Open(const shell::HandlerTable& handlers, const shell::ScreenCatalog& catalog,
            shell::StatisticsSource& statistics);
  // Asks about a file of draws (the one the program was opened with) as a drop of it is; `asked`
  // is called once its question, or why it is not taken, is up.
  void Offer(const std::string& path, std::function<void()> asked);
  // Runs until the main window is closed; the exit code.
  int Exec();

  // Once they are open.
  shell::Shell& Shell() { return *shell_; }
  QtPlatform& Platform() { return *platform_; }

 private:
  const system::DataLocation& data_;
  system::InstanceServer* channel_;
  MessageOutput output_;
  const system::HistoryAccess access_;
  HandOver handOver_;
  QObject answering_;  // the requests of copies that start and the termination requests
  std::optional<HistoryFile> historyFile_;
  std::optional<shell::AppState> state_;
  std::optional<QtPlatform> platform_;
  std::optional<shell::Shell> shell_;
  std::optional<DesktopActions> actions_;
};

}  // namespace tavimar::qt
