#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "qt/windows/client_area.h"
#include "qt/windows/menu_bar.h"
#include "shell/screen_window.h"
#include "shell/shell.h"

namespace tavimar::qt {

// The real window of one of the shell's windows: its menu bar over the client area, with the
// push buttons at their rectangles. It passes on what the user does and keeps nothing itself:
// the keys the program answers go to the shell before the focused button sees them.
class ScreenWidget final : public QWidget {
 public:
  // followFocus tells whether the window manager's activations move the shell's focus.
  ScreenWidget(shell::Shell& shell, shell::ScreenWindow& window, std::function<bool()> followFocus, QWidget* owner);

  // The shell's window is gone; the widget goes as soon as the event loop allows and passes on
  // nothing meanwhile.
  void Detach();

  QPushButton* Button(int id) const;
  // The shell's window, none once it is gone.
  shell::ScreenWindow* Window() const { return window_; }
  // A modal screen over it takes the user's input meanwhile.
  bool Blocked() const { return blocked_; }
  QAction* MenuAction(int command) const { return menuBar_->Action(command); }
  MenuBar& Menus() const { return *menuBar_; }
  ClientArea& Client() const { return *client_; }
  // The cells of its drawing, and a press of one by a reader of the screen, which a modal screen
  // over it takes as it takes a click.
  std::vector<shell::ScreenCell> Cells() const;
  void PressCell(int id);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Offers the key to the shell; whether the program used it.
  bool OfferKey(const QKeyEvent& event);
  std::optional<int> FocusedButton() const;

  shell::Shell& shell_;
  shell::ScreenWindow* window_;
  std::function<bool()> followFocus_;
  MenuBar* menuBar_;
  ClientArea* client_;
  std::map<int, QPushButton*> buttons_;
  QTimer typingPause_;  // a moment after a digit without another key
  bool blocked_ = false;
};

}  // namespace tavimar::qt
