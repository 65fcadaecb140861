#pragma once

#include <optional>

#include "shell/box.h"
#include "shell/screen_window.h"

namespace tavimar::shell {

// The one window of a front end that cannot place windows of its own (Wayland, a page), in which
// InsidePlatform shows the shell's window on top and the boxes over it. The host draws what it is
// told and passes what the user does to the InsidePlatform; it decides nothing itself.
class InsideHost {
 public:
  virtual ~InsideHost() = default;

  // Shows `window` in place of what was shown: its surface, its menu bar (window.Menu(), grayed
  // where !window.MenuItemEnabled), its title and its push buttons (window.Definition()), with
  // the keyboard focus on the button `focus` (none: where the window library puts it in a window
  // just shown). The host may keep the reference until it is shown another window or told Quit.
  virtual void ShowWindow(const ScreenWindow& window, std::optional<int> focus) = 0;
  // The surface of the window shown changed.
  virtual void ShowSurface() = 0;
  virtual void MenuItemChanged(int command, bool enabled) = 0;
  // The keyboard focus goes to that push button of the window shown.
  virtual void FocusButton(int id) = 0;
  // Opens the Help popup of the menu bar, as a click on it does.
  virtual void ShowHelpMenu() = 0;
  // Draws the box over what is shown, and over any box that is up; it takes the input and the
  // keyboard focus until it is taken away.
  virtual void ShowBox(const Box& box) = 0;
  // The newest box goes; what is under it gets the input and its keyboard focus back as it was.
  virtual void TakeBoxAway() = 0;
  // The main window is gone: nothing is shown any more, nothing of it is kept, the program ends.
  virtual void Quit() = 0;
};

}  // namespace tavimar::shell
