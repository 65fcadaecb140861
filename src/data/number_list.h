#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "data/draw_record.h"

namespace tavimar::data {

// What is wrong with a list of numbers that should be five distinct numbers from 1 to 35.
struct NumberListFault {
  enum class Kind {
    Count,       // not five items: `count` says how many
    NotANumber,  // `item` is no whole number from 1 to 35
    Repeated,    // `number` is given twice
  };
  Kind kind = Kind::Count;
  std::size_t count = 0;
  std::string_view item;
  int number = 0;
};

// The numbers of a list, one an item, in the order given: the five numbers a user checks.
std::variant<DrawRecord, NumberListFault> FiveNumbersOf(std::span<const std::string_view> items);

}  // namespace tavimar::data
