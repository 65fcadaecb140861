// The shell's windows shown inside one window: what the host is told to show as screens open and
// end and boxes come and go over them, that nothing reaches a covered window, and that each end
// gives back what was there. Beside it, the calls a front end of separate windows gets.
#include "shell/inside/inside_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/built_in_history.h"
#include "resources/main_picture.h"
#include "shell/main_window.h"
#include "shell/shell_handlers.h"

namespace tavimar::shell {
namespace {

// What the host's one window shows of a window, as a host that draws it reads it.
struct Picture {
  std::string title;
  gdi::Surface surface{1, 1, gdi::Colour{}};
  std::map<int, bool> menu;  // every item's command, and whether it is enabled
  std::vector<int> buttons;
  std::optional<int> focus;

  friend bool operator==(const Picture&, const Picture&) = default;
};

void ReadMenu(const ScreenWindow& window, const std::vector<resources::MenuEntry>& entries, std::map<int, bool>& menu) {
  for (const resources::MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      ReadMenu(window, entry.entries, menu);
    } else {
      menu[entry.command] = window.MenuItemEnabled(entry.command);
    }
  }
}

// A host that keeps what it is told, as its window would show it, and a line for each call.
class RecordingHost final : public InsideHost {
 public:
  void ShowWindow(const ScreenWindow& window, std::optional<int> focus) override {
    calls.push_back("window " + std::to_string(Number(window.Screen())));
    window_ = &window;
    shown = Picture{std::string(window.Definition().title), window.Surface(), {}, {}, focus};
    ReadMenu(window, window.Menu().popups, shown->menu);
    for (const ButtonDefinition& button : window.Definition().buttons) shown->buttons.push_back(button.id);
  }
  void ShowSurface() override {
    calls.push_back("surface");
    shown->surface = window_->Surface();
  }
  void MenuItemChanged(int command, bool enabled) override {
    calls.push_back("menu " + std::to_string(command));
    shown->menu.at(command) = enabled;
  }
  void FocusButton(int id) override {
    calls.push_back("focus " + std::to_string(id));
    shown->focus = id;
  }
  void ShowHelpMenu() override { calls.push_back("help menu"); }
  void ShowBox(const Box& box) override {
    calls.push_back("box " + box.caption);
    boxes.push_back(box);
  }
  void TakeBoxAway() override {
    calls.push_back("box away");
    boxes.pop_back();
  }
  void Quit() override {
    calls.push_back("quit");
    window_ = nullptr;
    shown.reset();
  }

  std::vector<std::string> calls;
  std::optional<Picture> shown;
  std::vector<Box> boxes;  // the newest last

 private:
  const ScreenWindow* window_ = nullptr;
};

// Where each screen's paint writes its title, and a point of its chart area.
constexpr int kTitleAt = 20;
constexpr gdi::Point kChartPoint{100, 100};

// The shell's own flows (the main buttons, the calendars' second level, the Exits, help and
// About) with a paint for every screen that writes its title, and an observer of every input a
// screen is given.
class InsideModel : public ::testing::Test {
 protected:
  InsideModel() {
    AddShellHandlers(shared_);
    AddMainWindow(catalog_);
    for (int n = 0; n < kScreenCount; ++n) {
      const ViewState view = *ViewStateOf(n);
      if (view != ViewState::MainWindow) {
        catalog_[view].paint = [](PaintContext& context) {
          const std::string_view title = context.window.Definition().title;
          context.dc.TextOut(kTitleAt, kTitleAt, title, static_cast<int>(title.size()));
        };
      }
      catalog_[view].input = [this](Shell&, ScreenWindow& window, std::optional<Key>) {
        inputs_.push_back(Number(window.Screen()));
      };
      catalog_[view].press = [](Shell&, ScreenWindow&, int) {};
    }
    inside_.Attach(shell_);
    shell_.Start();
  }

  ScreenWindow& Window(ViewState view) {
    ScreenWindow* window = shell_.Find(view);
    if (window == nullptr) throw std::logic_error("screen " + std::to_string(Number(view)) + " is not open");
    return *window;
  }
  // The host's calls since the last look.
  std::vector<std::string> NewCalls() {
    std::vector<std::string> calls(host_.calls.begin() + static_cast<std::ptrdiff_t>(seen_), host_.calls.end());
    seen_ = host_.calls.size();
    return calls;
  }
  // The input a screen may be given, by name, for tables of what is refused.
  struct Input {
    std::string_view name;
    std::function<void(InsidePlatform&)> give;
  };
  static std::vector<Input> EveryInput() {
    return {
        {"a button", [](InsidePlatform& p) { p.PressButton(kExitSecondLevelButton); }},
        {"a menu item", [](InsidePlatform& p) { p.ChooseMenuItem(1132); }},
        {"a click", [](InsidePlatform& p) { p.MouseDown(kChartPoint); }},
        {"a key", [](InsidePlatform& p) { EXPECT_FALSE(p.KeyDown(Key::F1)); }},
        {"a cell", [](InsidePlatform& p) { p.PressCell(1); }},
    };
  }
  // The Frequency Chart over its calendar, the focus on the calendar's "8 Draws Ahead" before.
  void OpenFrequencyChart() {
    inside_.PressButton(1004);
    inside_.FocusMoved(1024);
    inside_.PressButton(kOpenSecondLevelButton);
    ASSERT_EQ(state_.viewState, ViewState::FrequencyChart);
  }

  AppState state_{data::DrawStore(data::BuiltInHistory())};
  HandlerTable shared_;
  ScreenCatalog catalog_;
  RecordingHost host_;
  InsidePlatform inside_{host_};
  Shell shell_{state_, shared_, catalog_, inside_};
  std::vector<int> inputs_;  // the screens that were given an input, in order
  std::size_t seen_ = 0;
};

TEST_F(InsideModel, AScreenReplacesItsOwnerAndEachEndGivesBackWhatWasThere) {
  // The main window, painted, is shown once the start is over.
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"window 0"});
  ASSERT_TRUE(host_.shown);
  const Picture main = *host_.shown;
  EXPECT_EQ(main.title, "Velmora 'Tavimar 5' Lottery Analyzer");
  EXPECT_EQ(main.surface.At(kMainPictureAt.x, kMainPictureAt.y), resources::MainPicture().At(0, 0));
  EXPECT_EQ(main.buttons.size(), 11u);
  EXPECT_TRUE(main.menu.at(113));
  EXPECT_EQ(main.focus, std::nullopt);

  // The arrows move the focus in the window shown; the host's Tab moves it too.
  EXPECT_TRUE(inside_.KeyDown(Key::Right));  // no button has it: nothing moves, the key is used
  inside_.FocusMoved(1003);
  EXPECT_TRUE(inside_.KeyDown(Key::Down));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"focus 1004"});
  inside_.FocusMoved(4711);  // no button of the window: the focus stays
  EXPECT_EQ(inside_.FocusedButton(), 1004);

  // A first-level screen takes the main window's place: one show, of the screen painted.
  inside_.PressButton(1004);
  const std::vector<std::string> opened = NewCalls();
  EXPECT_EQ(std::ranges::count(opened, "window 5"), 1);
  EXPECT_EQ(opened.back(), "window 5");
  const Picture calendar = *host_.shown;
  EXPECT_EQ(calendar.title, "Frequency Chart - Select Date");
  EXPECT_EQ(calendar.surface, Window(ViewState::FrequencyChartCalendar).Surface());
  EXPECT_NE(calendar.surface, main.surface);
  EXPECT_EQ(calendar.buttons, (std::vector<int>{1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}));
  EXPECT_TRUE(calendar.menu.at(301));

  // The second level over it, then its Exit: the calendar as it was, with its focused button.
  inside_.FocusMoved(1024);
  inside_.PressButton(kOpenSecondLevelButton);
  EXPECT_EQ(NewCalls().back(), "window 11");
  EXPECT_EQ(host_.shown->title, "Frequency Chart");
  EXPECT_EQ(host_.shown->menu, (std::map<int, bool>{{1132, true}}));
  inside_.PressButton(kExitSecondLevelButton);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"window 5"});
  Picture back = calendar;
  back.focus = 1024;
  EXPECT_EQ(*host_.shown, back);

  // Escape leaves the calendar: the main window as it was, its items enabled again.
  EXPECT_TRUE(inside_.Escape());
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"window 0"});
  back = main;
  back.focus = 1004;
  EXPECT_EQ(*host_.shown, back);
  EXPECT_FALSE(inside_.Escape());  // the main window stays
  EXPECT_TRUE(shell_.Running());

  // The main window's Exit: the program ends, nothing is shown.
  inside_.PressButton(1010);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"quit"});
  EXPECT_EQ(inside_.Shown(), nullptr);
  EXPECT_FALSE(shell_.Running());
}

TEST_F(InsideModel, WhatAScreenCoversTakesNoInput) {
  OpenFrequencyChart();
  NewCalls();
  inputs_.clear();
  // Buttons of the calendar and of the main window under it are no buttons of the window shown.
  for (const int button : {1021, 1026, 1000, 1010}) inside_.PressButton(button);
  inside_.ChooseMenuItem(301);  // the calendar's
  inside_.ChooseMenuItem(12);   // the main window's About
  EXPECT_TRUE(inputs_.empty());
  EXPECT_TRUE(NewCalls().empty());
  EXPECT_EQ(state_.viewState, ViewState::FrequencyChart);
  // A change to a covered window's menu is kept in it, not shown over the screen on top.
  shell_.EnableMenuItem(Window(ViewState::FrequencyChartCalendar), 1131, true);
  EXPECT_TRUE(NewCalls().empty());
  inside_.ChooseMenuItem(1132);  // the screen's own help
  EXPECT_EQ(inputs_, std::vector<int>{11});
}

TEST_F(InsideModel, AHelpDialogIsABoxOverTheScreenThatTakesTheInputUntilItEnds) {
  OpenFrequencyChart();
  const Picture chart = *host_.shown;
  NewCalls();
  inputs_.clear();
  EXPECT_TRUE(inside_.KeyDown(Key::F1));
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"box Frequency Chart Help"});
  ASSERT_EQ(host_.boxes.size(), 1u);
  const Box& box = host_.boxes.back();
  EXPECT_EQ(box.resource, resources::FindDialog("DIALOG_5B"));
  EXPECT_EQ(box.role, BoxRole::Dialog);
  EXPECT_EQ(inside_.TopBox()->caption, box.caption);
  EXPECT_EQ(shell_.OpenDialog(), box.resource);
  inputs_.clear();

  for (const Input& input : EveryInput()) {
    SCOPED_TRACE(input.name);
    input.give(inside_);
    EXPECT_TRUE(inputs_.empty());
    EXPECT_TRUE(NewCalls().empty());
  }
  inside_.FocusMoved(kExitSecondLevelButton);  // the host's focus is in the box meanwhile
  inside_.AnswerBox(BoxAnswer::Cancel);        // no button of the box
  EXPECT_EQ(host_.boxes.size(), 1u);

  // Escape ends the box and leaves the screen: it was never covered up.
  EXPECT_TRUE(inside_.Escape());
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"box away"});
  EXPECT_EQ(shell_.OpenDialog(), nullptr);
  EXPECT_EQ(*host_.shown, chart);
  EXPECT_EQ(inside_.FocusedButton(), std::nullopt);
  inside_.PressButton(kExitSecondLevelButton);
  EXPECT_EQ(inputs_, std::vector<int>{11});
  EXPECT_EQ(state_.viewState, ViewState::FrequencyChartCalendar);
}

// The Frequency Chart holding input a close would lose, whose save is refused the first time.
class InsideModelWithInput : public InsideModel {
 protected:
  InsideModelWithInput() {
    catalog_[ViewState::FrequencyChart].unsaved = [this](const AppState&) -> std::optional<UnsavedInput> {
      return UnsavedInput{"Keep the chart?", [this](Shell& shell, ScreenWindow& screen) {
                            ++saves_;
                            shell.ShowMessage("The chart could not be kept.", screen);
                            return false;
                          }};
    };
  }
  int saves_ = 0;
};

TEST_F(InsideModelWithInput, TheCloseQuestionAndAMessageAreBoxesOverTheScreen) {
  OpenFrequencyChart();
  const Picture chart = *host_.shown;
  NewCalls();

  // The one window's close is the main window's: it asks over the screen that holds the input.
  inside_.Close();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"box Frequency Chart"});
  ASSERT_NE(inside_.TopBox(), nullptr);
  const Box& question = *inside_.TopBox();
  EXPECT_EQ(question.text, "Keep the chart?");
  EXPECT_EQ(question.role, BoxRole::Alert);
  EXPECT_EQ(question.defaultAnswer, BoxAnswer::Save);
  EXPECT_EQ(question.escapeAnswer, BoxAnswer::Cancel);
  inputs_.clear();
  for (const Input& input : EveryInput()) {
    SCOPED_TRACE(input.name);
    input.give(inside_);
  }
  inside_.Close();  // asked already
  EXPECT_TRUE(inputs_.empty());
  EXPECT_TRUE(NewCalls().empty());

  // Cancel: everything as it was.
  inside_.AnswerBox(BoxAnswer::Cancel);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"box away"});
  EXPECT_FALSE(shell_.Asking());
  EXPECT_EQ(*host_.shown, chart);

  // Save, refused: the question goes and the message comes over the screen, which stays.
  inside_.Close();
  inside_.AnswerBox(BoxAnswer::Save);
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(NewCalls(), (std::vector<std::string>{"box Frequency Chart", "box away", "box Frequency Chart"}));
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes.back().text, "The chart could not be kept.");
  EXPECT_EQ(host_.boxes.back().role, BoxRole::Alert);
  EXPECT_TRUE(shell_.Running());
  for (const Input& input : EveryInput()) {
    SCOPED_TRACE(input.name);
    input.give(inside_);
  }
  EXPECT_TRUE(inputs_.empty());
  inside_.AnswerBox(BoxAnswer::Ok);
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"box away"});
  EXPECT_EQ(*host_.shown, chart);

  // Escape on the screen asks too; Discard leaves it for the calendar.
  EXPECT_TRUE(inside_.Escape());
  EXPECT_EQ(host_.boxes.size(), 1u);
  inside_.AnswerBox(BoxAnswer::Discard);
  EXPECT_EQ(NewCalls(), (std::vector<std::string>{"box Frequency Chart", "box away", "window 5"}));
  EXPECT_EQ(state_.viewState, ViewState::FrequencyChartCalendar);
  EXPECT_EQ(host_.shown->focus, 1024);
}

TEST_F(InsideModelWithInput, AQuestionOverAHelpDialogEndsFirst) {
  OpenFrequencyChart();
  inside_.ChooseMenuItem(1132);
  inside_.Close();  // heard while the dialog is up, as a window manager's close is
  ASSERT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(host_.boxes.back().text, "Keep the chart?");
  inside_.AnswerBox(BoxAnswer::Ok);  // the dialog's button, under the question
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_TRUE(inside_.Escape());  // Cancel
  EXPECT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(inside_.TopBox()->resource, resources::FindDialog("DIALOG_5B"));
  inside_.Close();
  inside_.AnswerBox(BoxAnswer::Discard);
  EXPECT_EQ(host_.calls.back(), "quit");
  EXPECT_FALSE(shell_.Running());
}

TEST_F(InsideModel, ClosingTheMainWindowOverScreensShowsNothingInBetween) {
  OpenFrequencyChart();
  NewCalls();
  inside_.Close();
  EXPECT_EQ(NewCalls(), std::vector<std::string>{"quit"});
  EXPECT_FALSE(shell_.Running());
  // Nothing is left to take input.
  inside_.PressButton(1004);
  EXPECT_TRUE(NewCalls().empty());
}

// A front end of separate windows, writing a line for each call it gets.
class RecordingWindows final : public WindowPlatform {
 public:
  bool CreateWindow(ScreenWindow& window) override { return Line("create", window); }
  void DestroyWindow(ScreenWindow& window) override { Line("destroy", window); }
  void ShowSurface(ScreenWindow& window) override { Line("surface", window); }
  void MenuItemChanged(ScreenWindow& window, int command, bool enabled) override {
    Line("menu " + std::to_string(command) + (enabled ? " on" : " off"), window);
  }
  void Activate(ScreenWindow& window) override { Line("activate", window); }
  void FocusButton(ScreenWindow& window, int id) override { Line("focus " + std::to_string(id), window); }
  void ShowHelpMenu(ScreenWindow& window) override { Line("help menu", window); }
  void ShowDialog(const resources::DialogResource& dialog, ScreenWindow& parent) override {
    Line("dialog " + std::string(dialog.name), parent);
  }
  void ShowMessage(std::string_view text, ScreenWindow& parent) override {
    Line("message " + std::string(text), parent);
  }
  void AskBeforeClosing(const UnsavedInput& input, ScreenWindow& screen) override {
    Line("ask " + input.question, screen);
  }
  void Quit() override { calls.push_back("quit"); }

  std::vector<std::string> calls;

 private:
  bool Line(const std::string& what, const ScreenWindow& window) {
    calls.push_back(what + " " + std::to_string(Number(window.Screen())));
    return true;
  }
};

TEST(SeparateWindows, GetTheCallsOfTheirOwnWindows) {
  AppState state{data::DrawStore(data::BuiltInHistory())};
  HandlerTable shared;
  AddShellHandlers(shared);
  ScreenCatalog catalog;
  AddMainWindow(catalog);
  catalog[ViewState::FrequencyChart].unsaved = [](const AppState&) -> std::optional<UnsavedInput> {
    return UnsavedInput{"Keep the chart?", {}};
  };
  RecordingWindows windows;
  Shell shell(state, shared, catalog, windows);
  shell.Start();
  shell.PressButton(*shell.MainWindow(), 1004);
  shell.PressButton(*shell.Find(ViewState::FrequencyChartCalendar), kOpenSecondLevelButton);
  ScreenWindow& chart = *shell.Find(ViewState::FrequencyChart);
  shell.KeyDown(chart, Key::F1, std::nullopt);
  shell.DialogEnded();
  shell.RequestClose(chart);
  shell.CloseAnswered(Shell::CloseAnswer::Discard);
  shell.RequestClose(*shell.MainWindow());
  std::vector<std::string> expected;
  const auto add = [&](std::initializer_list<std::string> lines) { expected.insert(expected.end(), lines); };
  const auto items = [&](std::initializer_list<int> commands, const std::string& how) {
    for (const int command : commands) expected.push_back("menu " + std::to_string(command) + how);
  };
  add({"create 0", "activate 0", "surface 0"});
  items({12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}, " off 0");
  add({"create 5", "activate 5", "surface 5"});
  items({1131, 301, 302, 303, 304, 401, 402, 403, 404}, " off 5");
  add({"create 11", "activate 11", "surface 11", "dialog DIALOG_5B 11", "ask Keep the chart? 11"});
  items({301, 302, 303, 304, 401, 402, 403, 404, 1131}, " on 5");
  add({"destroy 11", "activate 5", "surface 5", "destroy 5", "destroy 0", "quit"});
  EXPECT_EQ(windows.calls, expected);
}

}  // namespace
}  // namespace tavimar::shell
