#pragma once

#include <optional>

namespace tavimar::dates {

// Typing a number 1..35 on the keyboard: one digit, or two. A digit that no second digit could
// make a number of with it (4 to 9) is a number at once; 0 to 3 wait for a second digit, for
// Enter, Space or a pause. Two digits that make no number 1..35 (00, 36 to 39) are a slip: they
// make nothing, and nothing waits after them.
struct TypedDigit {
  std::optional<int> number;   // completed by the digit
  std::optional<int> waiting;  // the digit that waits for a second one
};
TypedDigit TypeDigit(std::optional<int> waiting, int digit);

// Enter, Space or a pause after a waiting digit: the number it makes on its own, if any (0 makes
// none).
std::optional<int> EndTyping(int waiting);

}  // namespace tavimar::dates
