/*
 * Routes the user's input to the handlers of the receiving screen and turns what they change into
 * painted windows. An input typically moves the focus, is told to the screen's input observer,
 * reaches a handler through the catalog or the shared table, and ends in FinishEvent, which
 * paints, shows and then frees closed windows. A handler may therefore close the window it runs
 * on, but no window reference may be trusted once FinishEvent has run. An unanswered close sits in
 * closing_ and an open dialog in dialog_; both hold back some input.
 */
#include "shell/shell.h"

#include <algorithm>
#include <utility>

#include "resources/main_picture.h"
#include "shell/button_layout.h"
#include "shell/paint_routines.h"
#include "shell/screen_geometry.h"

namespace tavimar::shell {

Shell::Shell(AppState& state, const HandlerTable& shared, const ScreenCatalog& catalog, WindowPlatform& platform)
    : state_(state), shared_(shared), catalog_(catalog), platform_(platform) {}

Shell::~Shell() = default;

void Shell::Start() {
  state_.viewState = ViewState::MainWindow;
  state_.randomSet = GenerateRandomSet();
  state_.testedNumber = 1;
  ScreenWindow& main = Create(ViewState::MainWindow, nullptr);
  main.SetPicture(resources::MainPicture());
  // On failure the list is emptied, so Running() is false by the time the platform is told to
  // quit.
  if (!platform_.CreateWindow(main)) {
    windows_.clear();
    platform_.Quit();
    return;
  }
  SetFocus(main);
  FinishEvent();
}

ScreenWindow* Shell::MainWindow() const { return Find(ViewState::MainWindow); }

ScreenWindow* Shell::Find(ViewState view) const {
  const auto found = std::ranges::find(windows_, view, &ScreenWindow::Screen);
  return found == windows_.end() ? nullptr : found->get();
}

ScreenWindow* Shell::Top() const { return windows_.empty() ? nullptr : windows_.back().get(); }

void Shell::PressButton(ScreenWindow& window, int id) {
  SetFocus(window);
  // The observer hears of the input before the handler runs, while the screen is still open and
  // its state unchanged by the handler.
  TellOfInput(window, std::nullopt);
  Deliver(window, {MessageKind::Button, id, {}});
  FinishEvent();
}

void Shell::ChooseMenuItem(ScreenWindow& window, int command) {
  // Tested first, so that a grayed item neither moves the focus nor counts as input.
  if (!window.MenuItemEnabled(command)) return;
  SetFocus(window);
  TellOfInput(window, std::nullopt);
  Deliver(window, {MessageKind::Command, command, {}});
  FinishEvent();
}

void Shell::MouseDown(ScreenWindow& window, gdi::Point point) {
  SetFocus(window);
  TellOfInput(window, std::nullopt);
  Deliver(window, {MessageKind::MouseDown, 0, point});
  FinishEvent();
}

void Shell::RequestClose(ScreenWindow& window) {
  if (closing_) return;  // the question is up
  const std::optional<HeldInput> held = HeldInputOf(window);
  if (!held) {
    CloseNow(window);
    return;
  }
  // The screens are kept by ViewState, not by pointer, because the windows may be gone when the
  // answer comes. The close is recorded before the platform asks, so an answer given during that
  // call already finds it.
  closing_ = PendingClose{window.Screen(), held->holder->Screen(), held->input.save};
  platform_.AskBeforeClosing(held->input, *held->holder);
}

std::optional<Shell::HeldInput> Shell::HeldInputOf(ScreenWindow& window) {
  // The main window takes every screen with it; a screen's close is its Exit, which closes no
  // more than itself.
  for (const auto& candidate : windows_) {
    const bool closes = window.Screen() == ViewState::MainWindow || candidate.get() == &window;
    const auto& unsaved = catalog_[candidate->Screen()].unsaved;
    if (!closes || !unsaved) continue;
    // The search runs in the order opened and stops at the first screen with unsaved input.
    if (std::optional<UnsavedInput> input = unsaved(state_)) return HeldInput{candidate.get(), std::move(*input)};
  }
  return std::nullopt;
}

void Shell::CloseAnswered(CloseAnswer answer) {
  // Taken out before anything else happens, so a second answer finds nothing pending and the
  // closing below no longer counts as a question being up.
  const std::optional<PendingClose> pending = std::exchange(closing_, std::nullopt);
  if (!pending || answer == CloseAnswer::Cancel || Find(pending->closing) == nullptr) return;
  if (answer == CloseAnswer::Save) {
    // A save that was refused keeps the screen and its input, and has said why.
    ScreenWindow* holder = Find(pending->holder);
    if (holder != nullptr && !SaveHeldInput(*holder, pending->save)) return;
  }
  // A save closed the screen that held the input; what else was to close goes now.
  if (ScreenWindow* window = Find(pending->closing)) CloseNow(*window);
}

bool Shell::SaveHeldInput(ScreenWindow& holder, const SaveAction& save) {
  if (!save) return false;  // Save was not offered
  SetFocus(holder);
  const bool saved = save(*this, holder);
  // This may free the holder if the save closed it, so the result was put aside and only that is
  // returned.
  FinishEvent();
  return saved;
}

void Shell::CloseNow(ScreenWindow& window) {
  if (window.Screen() == ViewState::MainWindow) {
    CloseMainWindow();
    FinishEvent();
    return;
  }
  // A screen has no close box of its own: a close request acts as its Exit button.
  for (int exit : {kExitFirstLevelButton, kExitSecondLevelButton}) {
    if (window.Button(exit) != nullptr) {
      // PressButton ends the event itself and may free the window, so the loop must not look at it
      // again. A screen with neither Exit button stays open.
      PressButton(window, exit);
      return;
    }
  }
}

namespace {

std::optional<Direction> DirectionOf(Key key) {
  switch (key) {
    case Key::Left:
      return Direction::Left;
    case Key::Right:
      return Direction::Right;
    case Key::Up:
      return Direction::Up;
    case Key::Down:
      return Direction::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Shell::KeyDown(ScreenWindow& window, Key key, std::optional<int> focusedButton) {
  // While a dialog is open the key is reported as unused, and neither the observer nor a handler
  // sees it.
  if (dialog_ != nullptr) return false;
  // A pause in typing is no input: it moves no focus.
  if (key != Key::Pause) SetFocus(window);
  TellOfInput(window, key);
  const bool used = AnswerKey(window, key, focusedButton);
  FinishEvent();
  return used;
}

bool Shell::Escape(ScreenWindow& window) {
  if (window.Screen() == ViewState::MainWindow) return false;
  RequestClose(window);
  // Escape counts as used even if the close only raised the question or one was already up.
  return true;
}

bool Shell::AnswerKey(ScreenWindow& window, Key key, std::optional<int> focusedButton) {
  if (key == Key::F1) {
    OpenHelp(window);
    return true;
  }
  // The handler may close the window: nothing of it is used after.
  if (const KeyHandler& keys = catalog_[window.Screen()].keys; keys && keys(*this, window, key)) return true;
  const std::optional<Direction> direction = DirectionOf(key);
  if (!direction) return false;
  if (focusedButton) {
    if (const ButtonDefinition* next = ButtonToward(window.Definition().buttons, *focusedButton, *direction)) {
      platform_.FocusButton(window, next->id);
    }
  }
  // An arrow is used up even if no button has the focus or none lies that way; otherwise the
  // window library would apply its own use of the key.
  return true;
}

void Shell::TellOfInput(ScreenWindow& window, std::optional<Key> key) {
  if (const InputObserver& observer = catalog_[window.Screen()].input) observer(*this, window, key);
}

void Shell::OpenHelp(ScreenWindow& window) {
  if (window.Screen() == ViewState::MainWindow) {
    platform_.ShowHelpMenu(window);
    return;
  }
  const std::vector<resources::MenuEntry>& popups = window.Menu().popups;
  if (popups.empty() || popups.back().entries.empty()) return;
  // The last popup is taken as Help. ChooseMenuItem runs a complete event inside KeyDown's, so the
  // window must not be used after it.
  ChooseMenuItem(window, popups.back().entries.front().command);
}

std::vector<ScreenCell> Shell::CellsOf(const ScreenWindow& window) const {
  const auto& cells = catalog_[window.Screen()].cells;
  return cells ? cells(state_) : std::vector<ScreenCell>{};
}

void Shell::PressCell(ScreenWindow& window, int id) {
  if (dialog_ != nullptr || closing_) return;  // the dialog or the question takes the input meanwhile
  const auto& press = catalog_[window.Screen()].press;
  if (!press) return;
  SetFocus(window);
  TellOfInput(window, std::nullopt);
  press(*this, window, id);
  FinishEvent();
}

// Only records the focus: the window is already active, and SetFocus would ask the platform to
// activate it again.
void Shell::GiveFocus(ScreenWindow& window) { focused_ = &window; }

void Shell::DialogEnded() { dialog_ = nullptr; }

bool Shell::OpenScreen(ViewState view, ScreenWindow& owner) {
  const ViewState previousView = state_.viewState;
  ScreenWindow& window = Create(view, &owner);
  state_.viewState = view;
  // The screen's open function runs once viewState names the new screen and before the platform
  // makes its window.
  if (const auto& open = catalog_[view].open) open(state_);
  if (!platform_.CreateWindow(window)) {
    // Erased directly, since Destroy would ask the platform to destroy a window it did not make.
    std::erase_if(windows_, [&](const auto& w) { return w.get() == &window; });
    state_.viewState = previousView;
    return false;
  }
  SetFocus(window);
  return true;
}

// Leaves viewState alone: the Exit handlers set it before they call this.
void Shell::CloseScreen(ScreenWindow& window) {
  ScreenWindow* owner = window.Owner();
  Destroy(window);
  if (owner != nullptr) {
    // The window underneath is uncovered: erased and painted in full.
    owner->InvalidateAll();
    // The focus is empty here when the closed window, or a screen it owned, held it. A focus held
    // elsewhere stays put.
    if (focused_ == nullptr) SetFocus(*owner);
  }
}

void Shell::CloseMainWindow() {
  if (ScreenWindow* main = MainWindow()) Destroy(*main);
  platform_.Quit();
}

void Shell::SendToMainWindow(int command) {
  ScreenWindow* receiver = focused_ != nullptr ? focused_ : MainWindow();
  // No FinishEvent here: the event whose handler sent the command does the repainting when it
  // ends.
  if (receiver != nullptr) Deliver(*receiver, {MessageKind::Command, command, {}});
}

void Shell::InvalidateChartArea(ScreenWindow& window) { window.Invalidate(kChartArea); }

void Shell::EnableMenuItem(ScreenWindow& window, int command, bool enabled) {
  if (window.SetMenuItemEnabled(command, enabled)) platform_.MenuItemChanged(window, command, enabled);
}

void Shell::ShowDialog(std::string_view name, ScreenWindow& parent) {
  const resources::DialogResource* dialog = resources::FindDialog(name);
  if (dialog == nullptr || dialog_ != nullptr) return;
  // Set before the platform call, so that a DialogEnded arriving during it is not overwritten. A
  // dialog_ left set would block keys, cell presses and further dialogs.
  dialog_ = dialog;
  platform_.ShowDialog(*dialog, parent);
}

ScreenWindow& Shell::Create(ViewState view, ScreenWindow* owner) {
  // Held by pointer, so references to a window stay valid while the list grows or shrinks.
  windows_.push_back(std::make_unique<ScreenWindow>(view, owner));
  ScreenWindow& window = *windows_.back();
  window.InvalidateAll();
  return window;
}

void Shell::Destroy(ScreenWindow& window) {
  // Screens owned by the window go with it, the newest first.
  for (;;) {
    // The search starts afresh each round because the recursive call erases from windows_ and
    // invalidates iterators. With main, calendar and chart each owning the next, destroying main
    // removes the chart, then the calendar, then main.
    const auto owned =
        std::ranges::find_if(windows_.rbegin(), windows_.rend(), [&](const auto& w) { return w->Owner() == &window; });
    if (owned == windows_.rend()) break;
    Destroy(**owned);
  }
  const auto found = std::ranges::find_if(windows_, [&](const auto& w) { return w.get() == &window; });
  // A window already moved to closed_ is not found, so destroying it twice has no further effect.
  if (found == windows_.end()) return;
  if (focused_ == &window) focused_ = nullptr;
  platform_.DestroyWindow(window);
  // Moved rather than freed, as a handler further up the call stack may still be using the window.
  closed_.push_back(std::move(*found));
  windows_.erase(found);
}

void Shell::SetFocus(ScreenWindow& window) {
  if (focused_ == &window) return;
  focused_ = &window;
  platform_.Activate(window);
}

void Shell::Deliver(ScreenWindow& receiver, const Message& message) {
  const Handler* handler = catalog_[receiver.Screen()].extra.Find(message.kind, message.id);
  if (handler == nullptr) handler = shared_.Find(message.kind, message.id);
  if (handler != nullptr) (*handler)(*this, receiver, message);
}

void Shell::FinishEvent() {
  for (const auto& window : windows_) {
    if (const auto request = window->TakePaintRequest()) Paint(*window, *request);
  }
  for (const auto& window : windows_) {
    // Asks the open windows again, not just those painted above, so that what Redraw drew without
    // a paint request can be shown too.
    if (window->TakeDrawn()) platform_.ShowSurface(*window);
  }
  // The windows closed meanwhile are still there while the platform looks at what is shown.
  platform_.EventEnded();
  closed_.clear();
}

void Shell::Paint(ScreenWindow& window, const ScreenWindow::PaintRequest& request) {
  if (request.erase) window.Erase();
  RunPaintRoutine(catalog_[window.Screen()].paint, window, state_, request.clip);
}

void Shell::Redraw(ScreenWindow& window) {
  // Unlike Paint, this neither erases first nor limits the drawing to a clip.
  RunPaintRoutine(catalog_[window.Screen()].redraw, window, state_, std::nullopt);
}

void RedrawInPlace(Shell& shell, ScreenWindow& receiver, const Message&) { shell.Redraw(receiver); }

}  // namespace tavimar::shell
