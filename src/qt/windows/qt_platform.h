#pragma once

#include <QMessageBox>
#include <QPointer>
#include <map>
#include <string>

#include "qt/accessibility/drawing_accessible.h"
#include "qt/doors/history_drop.h"
#include "qt/windows/blocked_close.h"
#include "qt/windows/dialog_box.h"
#include "qt/windows/screen_widget.h"
#include "qt/windows/user_message.h"
#include "qt/windows/window_modality.h"
#include "shell/window_platform.h"

namespace tavimar::qt {

class DesktopActions;

// The shell's windows as Qt top-level widgets: each screen a window owned by its opener (kept
// above it by the window manager) and lying exactly over it, the main window with its frame at
// the top left of the desktop.
class QtPlatform final : public shell::WindowPlatform {
 public:
  QtPlatform();
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // The shell is needed by the widgets to pass on what the user does.
  void Attach(shell::Shell& shell) { shell_ = &shell; }
  // While a script runs, only its own commands move the focus, whatever the window manager does
  // meanwhile.
  void FollowWindowManagerFocus(bool follow) { followFocus_ = follow; }
  void SetMessageOutput(MessageOutput output) { messages_ = output; }
  // A file of draws dropped on the main window may replace the history kept in `dataFile`.
  void AcceptHistoryDrops(const std::string& dataFile);
  // The main window's drop, while drops are accepted and the main window is up.
  HistoryDrop* Drop() const { return drop_; }
  // Each window made from now on gets the context menu of these actions (none: no menu).
  void OfferContextMenus(DesktopActions* actions) { actions_ = actions; }
  DesktopActions* Actions() const { return actions_; }

  bool CreateWindow(shell::ScreenWindow& window) override;
  void DestroyWindow(shell::ScreenWindow& window) override;
  void ShowSurface(shell::ScreenWindow& window) override;
  void MenuItemChanged(shell::ScreenWindow& window, int command, bool enabled) override;
  void Activate(shell::ScreenWindow& window) override;
  void FocusButton(shell::ScreenWindow& window, int id) override;
  void ShowHelpMenu(shell::ScreenWindow& window) override;
  void ShowDialog(const resources::DialogResource& dialog, shell::ScreenWindow& parent) override;
  void ShowMessage(std::string_view text, shell::ScreenWindow& parent) override;
  void AskBeforeClosing(const shell::UnsavedInput& input, shell::ScreenWindow& screen) override;
  void Quit() override;

  // Another copy asked for this one: its windows come to the front, restored if minimised. On
  // Wayland that takes the activation token of the copy that asked, where the compositor has
  // the protocol for it (Qt's plugin takes it from the environment when it activates a window).
  void BringToFront(const std::string& activationToken = {});

  ScreenWidget* Widget(const shell::ScreenWindow& window) const;
  DialogBox* Dialog() const { return dialog_; }
  // The modal box open over the windows, if any, which takes the keyboard.
  QWidget* ModalBox() const;

 private:
  ScreenWidget* WidgetOfNative(std::uintptr_t id) const;

  shell::Shell* shell_ = nullptr;
  bool followFocus_ = true;
  MessageOutput messages_ = MessageOutput::Box;
  std::string dropDataFile_;  // the draw-history file, when drops are accepted
  QPointer<HistoryDrop> drop_;
  DesktopActions* actions_ = nullptr;
  std::map<const shell::ScreenWindow*, ScreenWidget*> widgets_;
  QPointer<DialogBox> dialog_;
  QPointer<QMessageBox> question_;
  BlockedCloseFilter closeFilter_;
  AccessibleDrawings drawings_;
  CoveredWindowGuard coveredGuard_;
};

}  // namespace tavimar::qt
