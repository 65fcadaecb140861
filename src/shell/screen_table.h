#pragma once

#include <span>
#include <string_view>

#include "gdi/geometry.h"

namespace tavimar::shell {

inline constexpr int kMainScreen = 0;
inline constexpr int kScreenCount = 14;  // the main window and screens 1 to 13
inline constexpr int kLastFirstLevel = 10;

// The "Exit" of every first-level screen and of every second-level screen.
inline constexpr int kExitFirstLevelButton = 1013;
inline constexpr int kExitSecondLevelButton = 1017;

// A push button: control id, caption and its rectangle in client pixels.
struct ButtonDefinition {
  int id;
  std::string_view caption;
  int left;
  int top;
  int width;
  int height;

  constexpr gdi::Rect Rect() const { return {left, top, left + width, top + height}; }
};

// What a screen is built with: the ViewState its opener sets, its window title, the name of its
// menu resource and its push buttons in the order they are created (none is the default button).
struct ScreenDefinition {
  int screen;
  std::string_view title;
  std::string_view menuName;
  std::span<const ButtonDefinition> buttons;
};

// screen 0 (the main window) to 13.
const ScreenDefinition& ScreenDefinitionOf(int screen);

}  // namespace tavimar::shell
