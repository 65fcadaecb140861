/*
 * Shows the shell's windows one at a time inside a single host window, with boxes stacked over
 * them. What the user does to a window goes through Receiver, which lets it reach the shell only
 * while that window is on top and no box is up. Calls from the shell change focus_ and boxes_ at
 * once, but another window reaches the host only through EventEnded, so a window just opened or
 * uncovered stays unseen until that runs.
 */
#include "shell/inside/inside_platform.h"

#include <utility>

namespace tavimar::shell {

std::optional<int> InsidePlatform::FocusedButton() const {
  const auto found = focus_.find(shown_);
  return found == focus_.end() ? std::nullopt : found->second;
}

std::vector<ScreenCell> InsidePlatform::Cells() const {
  return shell_ != nullptr && shown_ != nullptr ? shell_->CellsOf(*shown_) : std::vector<ScreenCell>{};
}

ScreenWindow* InsidePlatform::Receiver() const {
  if (shell_ == nullptr || !boxes_.empty()) return nullptr;
  ScreenWindow* top = shell_->Top();
  // Within an event the shell's top window can differ from shown_, until EventEnded brings them
  // together; input that comes in between is dropped.
  return top != nullptr && top == shown_ ? top : nullptr;
}

void InsidePlatform::PressButton(int id) {
  if (ScreenWindow* window = Receiver(); window != nullptr && window->Button(id) != nullptr) {
    shell_->PressButton(*window, id);
  }
}

void InsidePlatform::ChooseMenuItem(int command) {
  if (ScreenWindow* window = Receiver()) shell_->ChooseMenuItem(*window, command);
}

void InsidePlatform::MouseDown(gdi::Point point) {
  if (ScreenWindow* window = Receiver()) shell_->MouseDown(*window, point);
}

bool InsidePlatform::KeyDown(Key key) {
  ScreenWindow* window = Receiver();
  return window != nullptr && shell_->KeyDown(*window, key, FocusedButton());
}

void InsidePlatform::PressCell(int id) {
  if (ScreenWindow* window = Receiver()) shell_->PressCell(*window, id);
}

void InsidePlatform::FocusMoved(std::optional<int> button) {
  ScreenWindow* window = Receiver();
  // No button is a valid report and is stored; a button the window does not have is ignored.
  if (window == nullptr || (button && window->Button(*button) == nullptr)) return;
  focus_[window] = button;
}

bool InsidePlatform::Escape() {
  if (!boxes_.empty()) {
    // Escape counts as used whenever a box is up, so it does not go on to the window underneath.
    AnswerBox(boxes_.back().box.escapeAnswer);
    return true;
  }
  ScreenWindow* window = Receiver();
  return window != nullptr && shell_->Escape(*window);
}

void InsidePlatform::AnswerBox(BoxAnswer answer) {
  if (boxes_.empty() || !boxes_.back().box.Offers(answer)) return;
  // Copied out first, as pop_back destroys the box that holds it.
  const Ending ending = boxes_.back().ending;
  // The box goes before the shell hears the answer, which may open another (a refused save).
  boxes_.pop_back();
  host_.TakeBoxAway();
  if (shell_ == nullptr) return;
  switch (ending) {
    case Ending::Dialog:
      shell_->DialogEnded();
      break;
    case Ending::Question:
      shell_->CloseAnswered(CloseAnswerOf(answer));
      break;
    case Ending::Message:
      break;
  }
}

void InsidePlatform::Close() {
  if (shell_ == nullptr) return;
  // Does not go through Receiver, so it works under a box too, and it names the main window even
  // when a screen is shown over it.
  if (ScreenWindow* main = shell_->MainWindow()) shell_->RequestClose(*main);
}

bool InsidePlatform::CreateWindow(ScreenWindow& window) {
  // Shown once the event that opened it is over, painted.
  focus_[&window] = std::nullopt;
  return true;
}

void InsidePlatform::DestroyWindow(ScreenWindow& window) {
  // Clearing shown_ makes EventEnded show the next window. A stale pointer could also equal the
  // address of a window created later, which would then pass for one already shown.
  focus_.erase(&window);
  // The window below is shown when the event is over; until then the host keeps this one, which
  // lives as long.
  if (shown_ == &window) shown_ = nullptr;
}

void InsidePlatform::ShowSurface(ScreenWindow& window) {
  if (&window == shown_) host_.ShowSurface();
}

void InsidePlatform::MenuItemChanged(ScreenWindow& window, int command, bool enabled) {
  if (&window == shown_) host_.MenuItemChanged(command, enabled);
}

void InsidePlatform::FocusButton(ScreenWindow& window, int id) {
  if (!boxes_.empty()) return;  // under a box the focus stays where it was
  // Remembered for a covered window as well; the host hears of it in ShowWindow once that window
  // is on top again.
  focus_[&window] = id;
  if (&window == shown_) host_.FocusButton(id);
}

void InsidePlatform::ShowHelpMenu(ScreenWindow& window) {
  if (&window == shown_) host_.ShowHelpMenu();
}

void InsidePlatform::ShowDialog(const resources::DialogResource& dialog, ScreenWindow&) {
  Open(DialogBoxOf(dialog), Ending::Dialog);
}

void InsidePlatform::ShowMessage(std::string_view text, ScreenWindow& parent) {
  Open(MessageBoxOf(text, parent), Ending::Message);
}

void InsidePlatform::AskBeforeClosing(const UnsavedInput& input, ScreenWindow& screen) {
  Open(CloseQuestionOf(input, screen), Ending::Question);
}

void InsidePlatform::Open(Box box, Ending ending) {
  boxes_.push_back({std::move(box), ending});
  host_.ShowBox(boxes_.back().box);
}

void InsidePlatform::Quit() {
  // Emptied before the host is told, so that nothing counts as shown by the time it ends.
  shown_ = nullptr;
  boxes_.clear();
  host_.Quit();
}

void InsidePlatform::EventEnded() {
  ScreenWindow* top = shell_ != nullptr ? shell_->Top() : nullptr;
  // A screen that opened and ended within one event leaves the same window on top, and the host
  // hears nothing of it.
  if (top == nullptr || top == shown_) return;
  // Set before the call below, because FocusedButton looks up the focus of shown_.
  shown_ = top;
  host_.ShowWindow(*top, FocusedButton());
}

}  // namespace tavimar::shell
