#include "dates/entry_typing.h"

namespace tavimar::dates {
namespace {

constexpr int kHighestNumber = 35;

}  // namespace

TypedDigit TypeDigit(std::optional<int> waiting, int digit) {
  TypedDigit typed;
  if (waiting) {
    const int number = 10 * *waiting + digit;
    if (number >= 1 && number <= kHighestNumber) {
      typed.numbers.push_back(number);
      return typed;
    }
    if (const auto alone = EndTyping(*waiting)) typed.numbers.push_back(*alone);
  }
  if (10 * digit > kHighestNumber) {
    typed.numbers.push_back(digit);
  } else {
    typed.waiting = digit;
  }
  return typed;
}

std::optional<int> EndTyping(int waiting) {
  if (waiting < 1) return std::nullopt;
  return waiting;
}

}  // namespace tavimar::dates
