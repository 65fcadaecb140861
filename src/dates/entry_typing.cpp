/*
 * Decides, digit by digit, when typed input makes a number; the caller keeps the waiting digit
 * between calls.
 */
#include "dates/entry_typing.h"

#include "data/draw_record.h"

namespace tavimar::dates {
namespace {

using data::kHighestNumber;

}  // namespace

TypedDigit TypeDigit(std::optional<int> waiting, int digit) {
  TypedDigit typed;
  if (waiting) {
    const int number = 10 * *waiting + digit;
    if (number >= 1 && number <= kHighestNumber) typed.number = number;
    return typed;
  }
  // Ten times the digit is the smallest two-digit number it can start: 4 gives 40, too high, but 3
  // gives 30 and waits.
  if (10 * digit > kHighestNumber) {
    typed.number = digit;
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
