#pragma once

#include <QMessageBox>
#include <QString>
#include <string>
#include <vector>

#include "qt/script/script_line.h"
#include "qt/windows/qt_platform.h"
#include "shell/script/script_commands.h"
#include "shell/shell.h"

namespace tavimar::qt {

// The script commands of what the program offers beside the screens' menus (copy, print, import,
// export, undo, the statistics window with its ticket check and its save, and the press of a
// box's button), for the script runner: each does what its menu item or button does, with the
// file the dialog would have asked for. It also keeps whether the statistics window holds the
// script's focus.
class DesktopScript {
 public:
  explicit DesktopScript(QtPlatform& platform) : platform_(platform) {}

  struct Result {
    QString error;                   // what was wrong, or empty
    std::vector<std::string> lines;  // what to print
  };
  // Performs one of the commands of the list above, on `screen` where it acts on a screen, once
  // the script runner has seen that what it needs (shell::ScriptNeeds) is there. An error does
  // not name the command: the runner puts its name before it.
  Result Perform(shell::ScriptCommandId id, const ScriptLine& line, shell::ScreenWindow& screen);

  // Whether the statistics window holds the script's focus: the commands that act on a screen
  // then refuse, and `window` and `key` act on it.
  bool OnStatistics() const;
  QString FocusStatistics();
  void LeaveStatistics() { onStatistics_ = false; }
  QWidget* StatisticsWidget() const;

  // The message box open over the windows (a question about a file of draws, an undo, a close), if any.
  static QMessageBox* OpenBox();
  // caption "..." and text "..." of the box.
  static std::vector<std::string> BoxLines(const QMessageBox& box);
  // Presses the button with the text as it is shown of the box or dialog open; else what is wrong.
  QString PressButton(const QString& text) const;

 private:
  QtPlatform& platform_;
  bool onStatistics_ = false;
};

}  // namespace tavimar::qt
