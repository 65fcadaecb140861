#pragma once

#include <array>

#include "data/draw_record.h"

namespace tavimar::analyses {

// How often each number was counted: counter n for number n (1..35); counter 0 is never counted
// into.
using Tally = std::array<int, data::kHighestNumber + 1>;

}  // namespace tavimar::analyses
