#pragma once

#include "support/program_harness.h"

namespace tavimar::dates {

inline constexpr shell::ViewState kChart = shell::ViewState::FrequencyChartCalendar;
inline constexpr shell::ViewState kEntry = shell::ViewState::EnterDataCalendar;
inline constexpr shell::ViewState kGraph = shell::ViewState::TrendGraphCalendar;

// Presses the main button of the calendar screen: "Frequency Chart", "Enter or Change Data" or
// "Archives + Trend Analyses".
inline void OpenCalendar(testing::ProgramHarness& program, shell::ViewState calendar) {
  program.Press(shell::ViewState::MainWindow, calendar == kChart ? 1004 : calendar == kEntry ? 1006 : 1007);
}

}  // namespace tavimar::dates
