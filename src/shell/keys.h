#pragma once

#include <optional>

namespace tavimar::shell {

// The keys the program answers itself; the rest (Tab, Escape, Space and Enter on a push button)
// are the window library's, and reach the program as Other.
enum class Key {
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Backspace,
  Enter,
  Space,
  F1,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  // Not a key: the user typed a digit and then nothing for a moment.
  Pause,
  // Any key the program leaves to the window library. It still ends what the keys before it
  // began, a number half typed.
  Other,
};

constexpr std::optional<int> DigitOf(Key key) {
  if (key < Key::Digit0 || key > Key::Digit9) return std::nullopt;
  return static_cast<int>(key) - static_cast<int>(Key::Digit0);
}

constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

}  // namespace tavimar::shell
