#pragma once

#include <optional>

namespace tavimar::shell {

// Which screen is on top. The main window opens the first-level screens; three of them, the
// calendars, open the second-level screens over themselves.
enum class ViewState {
  MainWindow = 0,
  FrequencyAnalyzer = 1,
  RegressionAnalyzer = 2,
  ConjunctionAnalyzer = 3,
  OverdueChart = 4,
  FrequencyChartCalendar = 5,
  Patterns = 6,
  EnterDataCalendar = 7,
  TrendGraphCalendar = 8,
  SkippingTable = 9,
  RandomGenerator = 10,
  FrequencyChart = 11,
  TrendGraph = 12,
  EnterNewData = 13,
};

inline constexpr int kScreenCount = 14;  // the main window and screens 1 to 13

constexpr int Number(ViewState view) { return static_cast<int>(view); }

// The screen of that number, if there is one.
constexpr std::optional<ViewState> ViewStateOf(int number) {
  if (number < 0 || number >= kScreenCount) return std::nullopt;
  return static_cast<ViewState>(number);
}

// A calendar's second-level screen is up: the main window's and the calendar's own commands wait.
constexpr bool IsSecondLevel(ViewState view) { return view > ViewState::RandomGenerator; }

}  // namespace tavimar::shell
