#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>

#include "qt/client_area.h"
#include "qt/menu_bar.h"
#include "shell/screen_window.h"
#include "shell/shell.h"

namespace tavimar::qt {

// The real window of one of the shell's windows: its menu bar over the client area, with the
// push buttons at their rectangles. It passes on what the user does and keeps nothing itself.
class ScreenWidget final : public QWidget {
 public:
  // followFocus tells whether the window manager's activations move the shell's focus.
  ScreenWidget(shell::Shell& shell, shell::ScreenWindow& window, std::function<bool()> followFocus, QWidget* owner);

  // The shell's window is gone; the widget goes as soon as the event loop allows and passes on
  // nothing meanwhile.
  void Detach();

  QPushButton* Button(int id) const;
  QAction* MenuAction(int command) const { return menuBar_->Action(command); }
  MenuBar& Menus() const { return *menuBar_; }
  ClientArea& Client() const { return *client_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  shell::Shell& shell_;
  shell::ScreenWindow* window_;
  std::function<bool()> followFocus_;
  MenuBar* menuBar_;
  ClientArea* client_;
  std::map<int, QPushButton*> buttons_;
};

}  // namespace tavimar::qt
