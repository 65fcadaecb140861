#pragma once

#include <optional>
#include <vector>

namespace tavimar::dates {

// Typing a number 1..35 on the keyboard: one digit, or two. A digit that no second digit could
// make a number of with it (4 to 9) is a number at once; 0 to 3 wait for a second digit, for
// Enter, Space or a pause. A second digit that would make no number 1..35 ends the first and
// counts as a new first digit.
struct TypedDigit {
  std::vector<int> numbers;    // completed by the digit, in order
  std::optional<int> waiting;  // the digit that waits for a second one
};
TypedDigit TypeDigit(std::optional<int> waiting, int digit);

// Enter, Space or a pause after a waiting digit: the number it makes on its own, if any (0 makes
// none).
std::optional<int> EndTyping(int waiting);

}  // namespace tavimar::dates
