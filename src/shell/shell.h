#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "resources/dialogs.h"
#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/keys.h"
#include "shell/screen_variant.h"
#include "shell/screen_window.h"
#include "shell/window_platform.h"

namespace tavimar::shell {

// The application: its windows, which of them holds the focus, the routing of every message to
// its handler, and the repainting the handlers ask for.
//
// Delivery: a button's click reaches the window that owns the button; a menu choice or an
// internal command reaches the window that holds the focus. The receiving screen's own entries
// are asked first, then the shared table; a message no entry handles has no effect. Every
// repaint a handler asks for is done before the input event that caused it is over.
class Shell {
 public:
  Shell(AppState& state, const HandlerTable& shared, const ScreenCatalog& catalog, WindowPlatform& platform);
  ~Shell();
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Builds and shows the main window (ViewState 0).
  void Start();
  bool Running() const { return !windows_.empty(); }

  AppState& State() { return state_; }
  ScreenWindow* MainWindow() const;
  ScreenWindow* Focused() const { return focused_; }
  // The open window of that screen, or null.
  ScreenWindow* Find(ViewState view) const;
  // The most recently opened window.
  ScreenWindow* Top() const;

  // What the user did.
  void PressButton(ScreenWindow& window, int id);
  void ChooseMenuItem(ScreenWindow& window, int command);  // a grayed item does nothing
  void MouseDown(ScreenWindow& window, gdi::Point point);
  // The user closed the window (the window manager's close, Escape on a screen): a screen acts
  // as its Exit button, the main window ends the program. If a screen that would close with it
  // holds input that would be lost, the user is asked first, and the close waits for the answer.
  void RequestClose(ScreenWindow& window);
  enum class CloseAnswer { Save, Discard, Cancel };
  // Save keeps the input as the screen's save button does and then closes, unless the save was
  // refused; Discard closes and drops it; Cancel leaves everything as it was.
  void CloseAnswered(CloseAnswer answer);
  bool Asking() const { return closing_.has_value(); }
  // A key pressed on the window while `focusedButton` (if any) has the keyboard focus. F1 opens
  // the help of the screen: its Help popup's first item, or on the main window the popup itself;
  // then the screen's own keys are asked; the arrow keys move the focus to the button that lies
  // that way. Returns whether the program used the key; if not, the window library's own use of
  // it stands (Space and Enter press the focused button, Tab moves on, ...).
  bool KeyDown(ScreenWindow& window, Key key, std::optional<int> focusedButton);
  // Escape on the window, where the window library did not use it: a screen is left as by its
  // close (RequestClose), the main window stays. Returns whether it was used.
  bool Escape(ScreenWindow& window);
  // The cells of the window's drawing, as its screen gives them; and a press of one, as a reader
  // of the screen makes it.
  std::vector<ScreenCell> CellsOf(const ScreenWindow& window) const;
  void PressCell(ScreenWindow& window, int id);
  void GiveFocus(ScreenWindow& window);  // the user activated the window
  void DialogEnded();
  const resources::DialogResource* OpenDialog() const { return dialog_; }

  // What handlers do.
  // Builds a screen owned by `owner`; its opener sets the ViewState. If the window cannot be
  // made, the ViewState is put back and false returned.
  bool OpenScreen(ViewState view, ScreenWindow& owner);
  void CloseScreen(ScreenWindow& window);
  void CloseMainWindow();
  // An internal command sent to the main window, delivered to the window holding the focus
  // before this returns.
  void SendToMainWindow(int command);
  void InvalidateChartArea(ScreenWindow& window);
  // Runs the window's redraw routine at once, into the whole surface.
  void Redraw(ScreenWindow& window);
  void EnableMenuItem(ScreenWindow& window, int command, bool enabled);
  void ShowDialog(std::string_view name, ScreenWindow& parent);
  void ShowMessage(std::string_view text, ScreenWindow& parent) { platform_.ShowMessage(text, parent); }

 private:
  ScreenWindow& Create(ViewState view, ScreenWindow* owner);
  void Destroy(ScreenWindow& window);
  void SetFocus(ScreenWindow& window);
  void Deliver(ScreenWindow& receiver, const Message& message);
  void OpenHelp(ScreenWindow& window);
  bool AnswerKey(ScreenWindow& window, Key key, std::optional<int> focusedButton);
  // Tells the window's screen of an input it is about to handle.
  void TellOfInput(ScreenWindow& window, std::optional<Key> key);
  void CloseNow(ScreenWindow& window);
  // The window, or one of the screens it owns, that holds input a close would lose, and what it
  // would lose.
  struct HeldInput {
    ScreenWindow* holder;
    UnsavedInput input;
  };
  std::optional<HeldInput> HeldInputOf(ScreenWindow& window);
  // Runs the holder's save as an input event on it; whether the input was kept.
  bool SaveHeldInput(ScreenWindow& holder, const SaveAction& save);
  // Ends an input event: runs the pending paints and shows what was drawn.
  void FinishEvent();
  void Paint(ScreenWindow& window, const ScreenWindow::PaintRequest& request);

  AppState& state_;
  const HandlerTable& shared_;
  const ScreenCatalog& catalog_;
  WindowPlatform& platform_;
  std::vector<std::unique_ptr<ScreenWindow>> windows_;  // in the order opened
  std::vector<std::unique_ptr<ScreenWindow>> closed_;   // kept until the event that closed them ends
  ScreenWindow* focused_ = nullptr;
  const resources::DialogResource* dialog_ = nullptr;
  // A close that waits for the user's answer: the window to close, the screen that holds the
  // input, and the save that keeps it (empty when it cannot be kept as it is).
  struct PendingClose {
    ViewState closing;
    ViewState holder;
    SaveAction save;
  };
  std::optional<PendingClose> closing_;
};

// The handler of a screen's internal redraw command: the receiver redraws in place.
void RedrawInPlace(Shell& shell, ScreenWindow& receiver, const Message& message);

}  // namespace tavimar::shell
