#include "shell/shell_handlers.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/shell.h"

namespace tavimar::shell {
namespace {

constexpr int kAboutCommand = 12;

// The main window's items that are grayed while a first-level screen is up: About and the help
// items.
std::vector<int> MainMenuItemsOfScreens() {
  std::vector<int> items{kAboutCommand};
  for (int command = 109; command <= 118; ++command) items.push_back(command);
  return items;
}

// Each calendar screen, the screen its button 1020 opens over it, and its menu items that are
// grayed meanwhile: its help item and, where it has them, the date steps.
struct CalendarPair {
  ViewState calendar;
  ViewState secondLevel;
  int helpItem;
  bool dateSteps;
};
constexpr CalendarPair kCalendarPairs[] = {
    {ViewState::FrequencyChartCalendar, ViewState::FrequencyChart, 1131, true},
    {ViewState::EnterDataCalendar, ViewState::EnterNewData, 1151, false},
    {ViewState::TrendGraphCalendar, ViewState::TrendGraph, 1161, true},
};
constexpr std::array<int, 8> kDateSteps = {301, 302, 303, 304, 401, 402, 403, 404};

std::vector<int> ItemsGrayedOver(const CalendarPair& pair) {
  std::vector<int> items{pair.helpItem};
  if (pair.dateSteps) items.insert(items.end(), kDateSteps.begin(), kDateSteps.end());
  return items;
}

void SetItems(Shell& shell, ScreenWindow& window, const std::vector<int>& items, bool enabled) {
  for (int command : items) shell.EnableMenuItem(window, command, enabled);
}

// Buttons 1000 to 1009 of the main window open screens 1 to 10.
constexpr int kFirstMainButton = 1000;
constexpr int kLastMainButton = 1009;
constexpr int kExitProgramButton = 1010;

void OpenFirstLevel(Shell& shell, ScreenWindow&, const Message& message) {
  if (shell.State().viewState != ViewState::MainWindow) return;
  const ViewState screen = *ViewStateOf(message.id - kFirstMainButton + Number(ViewState::FrequencyAnalyzer));
  ScreenWindow& main = *shell.MainWindow();
  SetItems(shell, main, MainMenuItemsOfScreens(), false);
  if (!shell.OpenScreen(screen, main)) SetItems(shell, main, MainMenuItemsOfScreens(), true);
}

void ExitProgram(Shell& shell, ScreenWindow&, const Message&) {
  if (shell.State().viewState == ViewState::MainWindow) shell.CloseMainWindow();
}

void ExitFirstLevel(Shell& shell, ScreenWindow& screen, const Message&) {
  // While a second-level screen is up, it has to be closed first.
  if (IsSecondLevel(shell.State().viewState)) return;
  SetItems(shell, *shell.MainWindow(), MainMenuItemsOfScreens(), true);
  shell.State().viewState = ViewState::MainWindow;
  shell.CloseScreen(screen);
}

void OpenSecondLevel(Shell& shell, ScreenWindow& calendar, const Message&) {
  for (const CalendarPair& pair : kCalendarPairs) {
    if (shell.State().viewState != pair.calendar) continue;
    const std::vector<int> items = ItemsGrayedOver(pair);
    SetItems(shell, calendar, items, false);
    if (!shell.OpenScreen(pair.secondLevel, calendar)) SetItems(shell, calendar, items, true);
    return;
  }
}

// The help and About commands and the dialogs they open.
constexpr std::pair<int, std::string_view> kDialogCommands[] = {
    {109, "DIALOG_1"},   {110, "DIALOG_2"},        {111, "DIALOG_3"},   {112, "DIALOG_4"},   {113, "DIALOG_5"},
    {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"},      {114, "DIALOG_6"},   {115, "DIALOG_7"},   {1151, "DIALOG_7a"},
    {1152, "DIALOG_7b"}, {116, "DIALOG_8"},        {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},
    {118, "DIALOG_0"},   {kAboutCommand, "About"},
};

}  // namespace

void ExitSecondLevel(Shell& shell, ScreenWindow& screen, const Message&) {
  ScreenWindow& underneath = *screen.Owner();
  // The date steps are enabled again in every case; a menu without them is unaffected.
  for (int command : kDateSteps) shell.EnableMenuItem(underneath, command, true);
  for (const CalendarPair& pair : kCalendarPairs) {
    if (shell.State().viewState == pair.secondLevel) {
      shell.State().viewState = pair.calendar;
      shell.EnableMenuItem(underneath, pair.helpItem, true);
      break;
    }
  }
  shell.CloseScreen(screen);
}

void AddShellHandlers(HandlerTable& table) {
  table.AddRange(MessageKind::Button, kFirstMainButton, kLastMainButton, OpenFirstLevel);
  table.Add(MessageKind::Button, kExitProgramButton, ExitProgram);
  table.Add(MessageKind::Button, kExitFirstLevelButton, ExitFirstLevel);
  table.Add(MessageKind::Button, kExitSecondLevelButton, ExitSecondLevel);
  table.Add(MessageKind::Button, kOpenSecondLevelButton, OpenSecondLevel);
  for (int command :
       {kRedrawCalendarCommand, kRedrawPatternsCommand, kRedrawSkippingTableCommand, kRedrawEntryGridCommand}) {
    table.Add(MessageKind::Command, command, RedrawInPlace);
  }
  for (const auto& [command, dialog] : kDialogCommands) {
    table.Add(MessageKind::Command, command, [dialog = dialog](Shell& shell, ScreenWindow& receiver, const Message&) {
      shell.ShowDialog(dialog, receiver);
    });
  }
}

}  // namespace tavimar::shell
