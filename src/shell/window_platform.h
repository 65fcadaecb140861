#pragma once

#include <string_view>

#include "resources/dialogs.h"
#include "shell/screen_variant.h"

namespace tavimar::shell {

class ScreenWindow;

// The real windows behind the shell's windows. The shell tells the platform what to show; the
// platform tells the shell what the user did. A front end that can place windows implements it
// with a window for each; one that cannot gives the shell an InsidePlatform over its one window
// (inside_platform.h).
class WindowPlatform {
 public:
  virtual ~WindowPlatform() = default;

  // Makes and shows the real window with its menu bar and buttons, placed over its owner.
  // False when it could not be made.
  virtual bool CreateWindow(ScreenWindow& window) = 0;
  virtual void DestroyWindow(ScreenWindow& window) = 0;
  // The window's surface changed.
  virtual void ShowSurface(ScreenWindow& window) = 0;
  virtual void MenuItemChanged(ScreenWindow& window, int command, bool enabled) = 0;
  // The shell moved the focus to this window.
  virtual void Activate(ScreenWindow& window) = 0;
  // The keyboard focus goes to that push button of the window.
  virtual void FocusButton(ScreenWindow& window, int id) = 0;
  // Opens the window's Help popup on its menu bar, as a click on it does.
  virtual void ShowHelpMenu(ScreenWindow& window) = 0;
  // Shows a modal dialog; the platform calls Shell::DialogEnded when it ends.
  virtual void ShowDialog(const resources::DialogResource& dialog, ScreenWindow& parent) = 0;
  // Tells the user, over `parent`, of something that went wrong (a draw that could not be saved).
  virtual void ShowMessage(std::string_view text, ScreenWindow& parent) = 0;
  // Asks, over the screen that holds the input, whether to save it before closing: Save (offered
  // only when the input has a save), Discard or Cancel. The platform calls Shell::CloseAnswered.
  virtual void AskBeforeClosing(const UnsavedInput& input, ScreenWindow& screen) = 0;
  // The main window is gone: end the program.
  virtual void Quit() = 0;
  // An input event is over: every paint it asked for is done and shown.
  virtual void EventEnded() {}
};

}  // namespace tavimar::shell
