/*
 * Lays out the screens as constant data: button arrays first, then one table that ties each
 * ViewState to a title, a menu name and a span over one of those arrays. Screens with the same
 * buttons share an array, as Patterns and the overdue chart do. A lookup uses the ViewState's
 * number directly as the row index, so the order of the rows matters and is checked at build time.
 */
#include "shell/screen_table.h"

#include <array>
#include <stdexcept>

namespace tavimar::shell {
namespace {

// Each row stands 20 pixels further in than the one above, and Exit Program fills the gap beside
// the first two. In the second row the left button ends at 30 + 229 = 259 and the right one starts
// at 379, which is exactly the 120 pixels of Exit Program; a wider button there would overlap its
// neighbours.
constexpr ButtonDefinition kMainButtons[] = {
    {1000, "Frequency Analyses", 10, 250, 229, 35},    {1001, "Regression Analyses", 30, 285, 229, 35},
    {1002, "Conjunction Analyses", 50, 320, 229, 35},  {1003, "'OVERDUE' Chart", 70, 355, 229, 35},
    {1004, "Frequency Chart", 90, 390, 229, 35},       {1005, "Patterns", 399, 250, 229, 35},
    {1008, "Skipping Habit Table", 379, 285, 229, 35}, {1007, "Archives + Trend Analyses", 359, 320, 229, 35},
    {1006, "Enter or Change Data", 339, 355, 229, 35}, {1009, "Random Generator", 319, 390, 229, 35},
    {1010, "Exit Program", 259, 250, 120, 70},
};

// The buttons stand edge to edge, each left plus width giving the next left: 7 + 104 = 111. The
// last is one pixel wider, so the row ends at 527 + 105 = 632, as the three-button rows do.
constexpr ButtonDefinition kSpanButtons[] = {
    {717, "208 Draws", 7, 394, 104, 30},  {718, "104 Draws", 111, 394, 104, 30}, {719, "52 Draws", 215, 394, 104, 30},
    {720, "24 Draws", 319, 394, 104, 30}, {721, "12 Draws", 423, 394, 104, 30},  {1013, "Exit", 527, 394, 105, 30},
};

constexpr ButtonDefinition kRegressionButtons[] = {
    {1015, "Number DOWN", 7, 394, 208, 30}, {1016, "Number UP", 215, 394, 208, 30}, {1013, "Exit", 423, 394, 209, 30}};

constexpr ButtonDefinition kSingleExit[] = {{1013, "Exit", 207, 394, 225, 30}};

// The chart and graph calendars differ only in the caption of the button that opens the screen
// over them.
constexpr std::array<ButtonDefinition, 8> CalendarButtons(std::string_view openCaption) {
  return {{
      {1020, openCaption, 318, 310, 310, 57},
      {1013, "Exit", 318, 367, 310, 57},
      {1021, "1 Draw Back", 10, 310, 150, 38},
      {1023, "8 Draws Back", 10, 348, 150, 38},
      {1025, "First Draw", 10, 386, 150, 38},
      {1022, "1 Draw Ahead", 160, 310, 150, 38},
      {1024, "8 Draws Ahead", 160, 348, 150, 38},
      {1026, "Last Draw", 160, 386, 150, 38},
  }};
}
// Named arrays keep the buttons alive for the spans in kScreens, which own nothing; the array that
// CalendarButtons returns is a temporary.
constexpr auto kChartCalendarButtons = CalendarButtons("View Chart");
constexpr auto kGraphCalendarButtons = CalendarButtons("View Graph");

// Without a First Draw button, Last Draw spans both columns: 300 pixels instead of 150.
constexpr ButtonDefinition kEntryCalendarButtons[] = {
    {1020, "Enter/Change Data", 318, 310, 310, 57}, {1013, "Exit", 318, 367, 310, 57},
    {1021, "1 Draw Back", 10, 310, 150, 38},        {1023, "8 Draws Back", 10, 348, 150, 38},
    {1022, "1 Draw Ahead", 160, 310, 150, 38},      {1024, "8 Draws Ahead", 160, 348, 150, 38},
    {1026, "Last Draw", 10, 386, 300, 38},
};

constexpr ButtonDefinition kSkippingButtons[] = {
    {1015, "Number DN", 7, 394, 208, 30}, {1016, "Number UP", 215, 394, 208, 30}, {1013, "Exit", 423, 394, 209, 30}};

constexpr ButtonDefinition kRandomButtons[] = {{1019, "Generate New Random Numbers", 7, 386, 410, 38},
                                               {1013, "Exit", 417, 386, 215, 38}};

constexpr ButtonDefinition kFrequencyChartButtons[] = {{1017, "Exit", 403, 394, 230, 30}};

constexpr ButtonDefinition kTrendGraphButtons[] = {
    {1015, "Number DN", 7, 394, 208, 30}, {1016, "Number UP", 215, 394, 208, 30}, {1017, "Exit", 423, 394, 209, 30}};

// Id 1000 is also Frequency Analyses on the main window, so a button id has a meaning only
// together with its screen.
constexpr ButtonDefinition kEnterDataButtons[] = {{1000, "Save New Data and Exit", 327, 140, 305, 80},
                                                  {1017, "Exit without Saving", 327, 344, 305, 80}};

constexpr std::array<ScreenDefinition, kScreenCount> kScreens = {{
    {ViewState::MainWindow, "Velmora 'Tavimar 5' Lottery Analyzer", "menum", kMainButtons},
    {ViewState::FrequencyAnalyzer, "Frequency Analyzer", "menu1", kSpanButtons},
    {ViewState::RegressionAnalyzer, "Regression Analyzer", "menu2", kRegressionButtons},
    {ViewState::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3", kSpanButtons},
    {ViewState::OverdueChart, "'OVERDUE' Chart", "menu4", kSingleExit},
    {ViewState::FrequencyChartCalendar, "Frequency Chart - Select Date", "menu5", kChartCalendarButtons},
    {ViewState::Patterns, "Patterns", "menu6", kSingleExit},
    {ViewState::EnterDataCalendar, "Enter New or Change Old Data - Select Date", "menu7", kEntryCalendarButtons},
    {ViewState::TrendGraphCalendar, "Archives - Trend Graph Select Date", "menu8", kGraphCalendarButtons},
    {ViewState::SkippingTable, "Skipping Habit Table", "menu9", kSkippingButtons},
    {ViewState::RandomGenerator, "Random Numbers Generator", "menu0", kRandomButtons},
    {ViewState::FrequencyChart, "Frequency Chart", "menu_1", kFrequencyChartButtons},
    {ViewState::TrendGraph, "Trend Graph", "menu_2", kTrendGraphButtons},
    {ViewState::EnterNewData, "Enter New Data", "menu_3", kEnterDataButtons},
}};

// Compares each row's ViewState number with its index. If Frequency Chart and Trend Graph changed
// places, index 11 would hold number 12 and the build would stop.
constexpr bool InViewStateOrder() {
  for (int n = 0; n < kScreenCount; ++n) {
    if (Number(kScreens[static_cast<std::size_t>(n)].view) != n) return false;
  }
  return true;
}
static_assert(InViewStateOrder(), "the screen table lists the screens by their ViewState");

}  // namespace

const ScreenDefinition& ScreenDefinitionOf(ViewState view) {
  // An enum variable can hold a number that names no screen, and the array's operator[] does not
  // check its index, so the test has to come first.
  if (!ViewStateOf(Number(view))) throw std::out_of_range("no screen has this ViewState");
  return kScreens[static_cast<std::size_t>(Number(view))];
}

}  // namespace tavimar::shell
