/*
 * Runs the shell without a desktop and lets a test drive it and inspect the outcome. The harness
 * builds the state, the composition and the platform, hands them to the shell and starts it. Input
 * goes through helpers that turn a ViewState into its open window and pass that to the shell. What
 * the shell then asks of the platform piles up in public fields, while drawings and texts are read
 * from the windows themselves.
 */
#pragma once

// The whole program as the desktop composes it, on a platform that only records what it is told:
// for tests that open screens, press their buttons and look at what they drew.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/built_in_history.h"
#include "program/composition.h"
#include "shell/script/script_formats.h"
#include "shell/shell.h"

namespace tavimar::testing {

// Windows are noted by screen number rather than by address, so a record can still be read after
// its window is gone. Nothing is cleared between calls, so the records include what starting the
// shell caused.
class RecordingPlatform final : public shell::WindowPlatform {
 public:
  bool CreateWindow(shell::ScreenWindow& window) override {
    // A refused window is left out of `created`, which therefore lists only successes.
    if (failCreate) return false;
    created.push_back(Number(window.Screen()));
    return true;
  }
  void DestroyWindow(shell::ScreenWindow& window) override { destroyed.push_back(Number(window.Screen())); }
  // A set, so it tells which screens were shown, but not how often or in what order.
  void ShowSurface(shell::ScreenWindow& window) override { shown.insert(Number(window.Screen())); }
  void MenuItemChanged(shell::ScreenWindow&, int, bool) override {}
  void Activate(shell::ScreenWindow& window) override { activated.push_back(Number(window.Screen())); }
  void FocusButton(shell::ScreenWindow&, int id) override { focusedButtons.push_back(id); }
  void ShowHelpMenu(shell::ScreenWindow& window) override { helpMenus.push_back(Number(window.Screen())); }
  void ShowDialog(const resources::DialogResource& dialog, shell::ScreenWindow& parent) override {
    dialogs.push_back(std::string(dialog.name));
    dialogParent = Number(parent.Screen());
  }
  void ShowMessage(std::string_view text, shell::ScreenWindow&) override { messages.emplace_back(text); }
  void AskBeforeClosing(const shell::UnsavedInput& input, shell::ScreenWindow& screen) override {
    questions.push_back(input.question);
    // Notes only whether a save is offered; neither saving nor any other answer is carried out
    // here.
    questionOffersSave = static_cast<bool>(input.save);
    questionOver = Number(screen.Screen());
  }
  void Quit() override { quit = true; }

  bool failCreate = false;
  std::vector<int> created, destroyed, activated, focusedButtons, helpMenus;
  std::set<int> shown;
  std::vector<std::string> dialogs;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool questionOffersSave = false;
  // -1 means that no question has been asked yet; later ones overwrite it, as dialogs do
  // dialogParent.
  int questionOver = -1;
  int dialogParent = -1;
  bool quit = false;
};

// Started on the main window. Window() of a screen that is not open fails the test.
class ProgramHarness {
 public:
  explicit ProgramHarness(data::DrawStore store = data::DrawStore(data::BuiltInHistory())) : state_(std::move(store)) {
    shell_.Start();
  }
  // The shell is built on this object's own members, so a harness is not copied.
  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  shell::AppState& State() { return state_; }
  shell::Shell& Shell() { return shell_; }
  program::Composition& Program() { return program_; }
  RecordingPlatform& Platform() { return platform_; }

  shell::ScreenWindow& Window(shell::ViewState view) {
    shell::ScreenWindow* window = shell_.Find(view);
    // GoogleTest reports the exception as a failure of the running test, so callers need no null
    // check.
    if (window == nullptr) throw std::logic_error("screen " + std::to_string(Number(view)) + " is not open");
    return *window;
  }
  void Press(shell::ViewState on, int button) { shell_.PressButton(Window(on), button); }
  void Choose(shell::ViewState on, int command) { shell_.ChooseMenuItem(Window(on), command); }
  void Click(shell::ViewState on, int x, int y) { shell_.MouseDown(Window(on), {x, y}); }
  bool Key(shell::ViewState on, shell::Key key, std::optional<int> focusedButton = std::nullopt) {
    return shell_.KeyDown(Window(on), key, focusedButton);
  }

  const gdi::Surface& Surface(shell::ViewState view) { return Window(view).Surface(); }
  // The texts the screen shows, one line each as the script's `texts` prints them.
  std::vector<std::string> Texts(shell::ViewState view) { return shell::TextLines(Window(view).Texts()); }

 private:
  // Members are initialised in this order, so shell_ must stay last: it takes the three above it,
  // and is destroyed before them.
  shell::AppState state_;
  program::Composition program_ = program::Compose();
  RecordingPlatform platform_;
  shell::Shell shell_{state_, program_.handlers, program_.catalog, platform_};
};

}  // namespace tavimar::testing
