#pragma once

namespace tavimar::shell {

// Push buttons that several screens share.
inline constexpr int kExitFirstLevelButton = 1013;   // "Exit" of every first-level screen
inline constexpr int kExitSecondLevelButton = 1017;  // "Exit" of every second-level screen
inline constexpr int kOpenSecondLevelButton = 1020;  // a calendar's "View Chart", "View Graph", ...

// Internal commands: sent to the main window, they reach the screen on top, which redraws part
// of itself in place. No menu has them.
inline constexpr int kRedrawCalendarCommand = 11115;
inline constexpr int kRedrawPatternsCommand = 11116;
inline constexpr int kRedrawSkippingTableCommand = 11117;
inline constexpr int kRedrawEntryGridCommand = 11118;

}  // namespace tavimar::shell
