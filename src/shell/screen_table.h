#pragma once

#include <span>
#include <string_view>

#include "gdi/geometry.h"
#include "shell/command_ids.h"
#include "shell/view_state.h"

namespace tavimar::shell {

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
  ViewState view;
  std::string_view title;
  std::string_view menuName;
  std::span<const ButtonDefinition> buttons;
};

const ScreenDefinition& ScreenDefinitionOf(ViewState view);

}  // namespace tavimar::shell
