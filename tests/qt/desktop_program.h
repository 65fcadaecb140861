#pragma once

// The whole program as the desktop runs it, on a draw-history file of a test's own: the screens
// with their context menus, and the statistics and desktop parts linked in rather than loaded.

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/checksum_trailer.h"
#include "data/store_file.h"
#include "program/composition.h"
#include "program/statistics/part_statistics.h"
#include "program/statistics/statistics_part.h"
#include "qt/doors/desktop_actions.h"
#include "qt/program_windows/history_file.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"
#include "support/history_blocks.h"
#include "support/temp_folder.h"

// The entries of the parts, linked into the tests.
extern "C" const tavimar::program::StatisticsPart* tavimar5_statistics_part();
extern "C" const tavimar::qt::DesktopPart* tavimar5_desktop_part();

namespace tavimar::testing {

// The windows of a type open now (a box, a file dialog), newest last.
template <typename Window>
QList<Window*> OpenWindows() {
  QList<Window*> open;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget); window != nullptr && window->isVisible()) open << window;
  }
  return open;
}

// Environment variables set while it lives, then as they were.
class EnvironmentFor {
 public:
  explicit EnvironmentFor(std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [name, value] : values) {
      kept_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      qputenv(name, QByteArray::fromStdString(value));
    }
  }
  ~EnvironmentFor() {
    for (const auto& [name, value] : kept_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
  }
  EnvironmentFor(const EnvironmentFor&) = delete;
  EnvironmentFor& operator=(const EnvironmentFor&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<QByteArray>>> kept_;
};

// Chooses the file in the one file dialog open, as the user does; false when there is none.
inline bool ChooseFile(const std::string& path) {
  const QList<QFileDialog*> dialogs = OpenWindows<QFileDialog>();
  if (dialogs.size() != 1) return false;
  dialogs.front()->selectFile(QString::fromStdString(path));
  static_cast<QDialog*>(dialogs.front())->accept();  // what its Save or Open button does
  QApplication::processEvents();
  return true;
}

class DesktopProgram {
 public:
  // A draw-history file of `drawCount` synthetic draws (none: no file, the built-in draws).
  explicit DesktopProgram(int drawCount = 900)
      : environment_({{"HOME", folder_.Path("home")}, {"XDG_CONFIG_HOME", folder_.Path("home/.config")}}),
        dataFile_(folder_.Path("draws.dat")),
        file_((Write(dataFile_, drawCount), dataFile_), qt::MessageOutput::Box),
        state_(data::DrawStore(file_.Load())),
        shell_(state_, program_.handlers, program_.catalog, platform_),
        statistics_(*tavimar5_statistics_part()) {
    state_.historySaver = &file_;
    platform_.Attach(shell_);
    platform_.AcceptHistoryDrops(dataFile_);
    actions_.emplace(shell_, platform_, dataFile_, statistics_, tavimar5_desktop_part());
    shell_.Start();
  }
  ~DesktopProgram() {
    // What a test left open goes before the windows it stands over.
    for (QMessageBox* box : OpenWindows<QMessageBox>()) box->done(QMessageBox::No);
    for (QFileDialog* dialog : OpenWindows<QFileDialog>()) dialog->reject();
    QApplication::processEvents();
  }
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  qt::ScreenWidget& Widget(shell::ViewState screen) { return *platform_.Widget(*shell_.Find(screen)); }
  qt::ScreenWidget& Main() { return Widget(shell::ViewState::MainWindow); }
  // Opens the screen with the main window's button.
  qt::ScreenWidget& Open(int button) {
    Main().Button(button)->click();
    return *platform_.Widget(*shell_.Top());
  }

  std::string Path(const std::string& name) const { return folder_.Path(name); }
  const std::string& DataFile() const { return dataFile_; }
  shell::AppState& State() { return state_; }
  shell::Shell& Shell() { return shell_; }
  qt::QtPlatform& Platform() { return platform_; }
  qt::DesktopActions& Actions() { return *actions_; }
  qt::HistoryFile& File() { return file_; }

 private:
  // As an earlier run saved it, with no backup yet.
  static void Write(const std::string& path, int drawCount) {
    if (drawCount > 0) WriteBytes(path, data::WithTrailer(SyntheticBlock(drawCount)));
  }

  TempFolder folder_;
  // The file dialogs' settings and starting folders are the test's own.
  const EnvironmentFor environment_;
  const std::string dataFile_;
  qt::HistoryFile file_;
  const program::Composition program_ = program::Compose();
  shell::AppState state_;
  qt::QtPlatform platform_;
  shell::Shell shell_;
  program::PartStatistics statistics_;
  std::optional<qt::DesktopActions> actions_;
};

}  // namespace tavimar::testing
