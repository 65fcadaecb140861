#pragma once

#include <map>
#include <optional>
#include <vector>

#include "shell/box.h"
#include "shell/inside/inside_host.h"
#include "shell/keys.h"
#include "shell/shell.h"
#include "shell/window_platform.h"

namespace tavimar::shell {

// The shell's windows shown inside one window, for a front end that cannot place windows
// (Wayland, a page): a front end chooses this mode by giving the shell an InsidePlatform over its
// host instead of a WindowPlatform of its own windows. The shell routes, paints and decides as
// with separate windows; only where things are shown differs.
//
// The host shows the shell's window on top: a screen replaces its owner's picture, menu bar,
// title and buttons until it ends, and then the owner comes back as it was (its surface, its
// menu states, its focused button), shown once the input event that ended the screen is over.
// The help and About dialogs, the messages and the close question are boxes drawn over it,
// modal, the newest on top; a box stays until it is answered.
//
// The user's input goes to what is on top: the newest box while one is up, else the window on
// top. The covered windows cannot be reached: no call names one.
class InsidePlatform final : public WindowPlatform {
 public:
  explicit InsidePlatform(InsideHost& host) : host_(host) {}
  InsidePlatform(const InsidePlatform&) = delete;
  InsidePlatform& operator=(const InsidePlatform&) = delete;

  // The shell that is shown; before it starts.
  void Attach(Shell& shell) { shell_ = &shell; }

  // What the host shows: the window (none before the start and after the end), the keyboard
  // focus in it, and the newest box over it, if any.
  const ScreenWindow* Shown() const { return shown_; }
  std::optional<int> FocusedButton() const;
  const Box* TopBox() const { return boxes_.empty() ? nullptr : &boxes_.back().box; }
  // The cells of the shown window's drawing, for a reader of the screen.
  std::vector<ScreenCell> Cells() const;

  // What the user did to the window shown. While a box is up, nothing of it reaches the shell; a
  // button or a menu item the window does not have does nothing.
  void PressButton(int id);
  void ChooseMenuItem(int command);
  void MouseDown(gdi::Point point);
  // Whether the program used the key (as Shell::KeyDown), with the focus where the host said.
  bool KeyDown(Key key);
  void PressCell(int id);
  // The host's own keyboard focus moved in the window shown (Tab, a click on a button): the
  // button that has it, or none. Under a box the window's focus stays where it was.
  void FocusMoved(std::optional<int> button);
  // Escape: the newest box takes its Escape answer; else as Shell::Escape on the window shown (a
  // screen is closed, which may ask first; the main window stays). Whether it was used.
  bool Escape();
  // A button of the newest box was pressed (Enter presses the default one). An answer the box
  // does not offer does nothing.
  void AnswerBox(BoxAnswer answer);
  // The user closed the one window: the main window's close, which takes every screen with it
  // and may ask first. It is heard while a box is up, as a window manager's close is.
  void Close();

  bool CreateWindow(ScreenWindow& window) override;
  void DestroyWindow(ScreenWindow& window) override;
  void ShowSurface(ScreenWindow& window) override;
  void MenuItemChanged(ScreenWindow& window, int command, bool enabled) override;
  // The window that holds the shell's focus is the one on top: nothing to raise.
  void Activate(ScreenWindow&) override {}
  void FocusButton(ScreenWindow& window, int id) override;
  void ShowHelpMenu(ScreenWindow& window) override;
  void ShowDialog(const resources::DialogResource& dialog, ScreenWindow& parent) override;
  void ShowMessage(std::string_view text, ScreenWindow& parent) override;
  void AskBeforeClosing(const UnsavedInput& input, ScreenWindow& screen) override;
  void Quit() override;
  void EventEnded() override;

 private:
  // A box that is up, and what its end tells the shell.
  enum class Ending { Dialog, Message, Question };
  struct OpenBox {
    Box box;
    Ending ending;
  };
  void Open(Box box, Ending ending);
  // The window shown, when it takes the user's input: it is the one on top and no box is up.
  ScreenWindow* Receiver() const;

  InsideHost& host_;
  Shell* shell_ = nullptr;
  const ScreenWindow* shown_ = nullptr;
  std::map<const ScreenWindow*, std::optional<int>> focus_;  // of every open window
  std::vector<OpenBox> boxes_;                               // the newest last
};

}  // namespace tavimar::shell
