/*
 * Turns text items into a draw's five numbers, stopping at the first item that breaks a rule, so a
 * fault tells of one item only.
 */
#include "data/number_list.h"

#include <charconv>

namespace tavimar::data {

std::variant<DrawRecord, NumberListFault> FiveNumbersOf(std::span<const std::string_view> items) {
  if (items.size() != kNumbersPerDraw) return NumberListFault{NumberListFault::Kind::Count, items.size(), {}, 0};
  DrawRecord numbers;
  NumberSet given;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::string_view item = items[k];
    int n = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), n);
    const NumberListFault notANumber{NumberListFault::Kind::NotANumber, items.size(), item, 0};
    // The parse must use up the whole item: "12a" leaves end short of the item's end, and a value
    // too large for int sets error; "07" is taken as 7.
    if (item.empty() || error != std::errc() || end != item.data() + item.size()) return notANumber;
    switch (given.Insert(n)) {
      case NumberSet::Insertion::OutOfRange:
        return notANumber;
      case NumberSet::Insertion::Repeated:
        return NumberListFault{NumberListFault::Kind::Repeated, items.size(), item, n};
      case NumberSet::Insertion::Added:
        break;
    }
    numbers.numbers[k] = static_cast<std::uint8_t>(n);
  }
  return numbers;
}

}  // namespace tavimar::data
