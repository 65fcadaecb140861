#pragma once

#include <string>
#include <vector>

#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::dates {

inline constexpr shell::ViewState kChart = shell::ViewState::FrequencyChartCalendar;
inline constexpr shell::ViewState kEntry = shell::ViewState::EnterDataCalendar;
inline constexpr shell::ViewState kGraph = shell::ViewState::TrendGraphCalendar;

// Presses the main button of the calendar screen: "Frequency Chart", "Enter or Change Data" or
// "Archives + Trend Analyses".
inline void OpenCalendar(testing::ProgramHarness& program, shell::ViewState calendar) {
  program.Press(shell::ViewState::MainWindow, calendar == kChart ? 1004 : calendar == kEntry ? 1006 : 1007);
}

// The texts of the five number boxes of a calendar screen, left to right.
inline std::vector<std::string> NumbersShown(testing::ProgramHarness& program, shell::ViewState calendar) {
  std::vector<std::string> shown;
  for (int k = 1; k <= 5; ++k) shown.push_back(testing::TextAt(program, calendar, 55 * k + 296, 168));
  return shown;
}

// The text lines of the five number boxes showing `numbers`.
inline std::vector<std::string> NumberLines(const std::vector<std::string>& numbers) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    lines.push_back(testing::TextLine(55 * static_cast<int>(k + 1) + 296, 168, "Blue", numbers[k]));
  }
  return lines;
}

}  // namespace tavimar::dates
