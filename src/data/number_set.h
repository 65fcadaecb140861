#pragma once

#include <cstdint>

namespace tavimar::data {

inline constexpr int kHighestNumber = 35;  // a draw's numbers are 1 to kHighestNumber

// A set of the numbers 1 to 35, a bit for each: the one check that numbers are distinct and in
// range, for a draw as it is stored, read from a file, entered or given on the command line.
class NumberSet {
 public:
  enum class Insertion { Added, Repeated, OutOfRange };

  // Adds `n` unless it is not 1 to 35 or the set holds it already, and says which.
  constexpr Insertion Insert(int n) {
    if (n < 1 || n > kHighestNumber) return Insertion::OutOfRange;
    const std::uint64_t bit = std::uint64_t{1} << n;
    if ((bits_ & bit) != 0) return Insertion::Repeated;
    bits_ |= bit;
    return Insertion::Added;
  }

  // One comparison for the range: bit 0 is never set, and a negative n passes 35 as unsigned.
  constexpr bool Contains(int n) const {
    return static_cast<unsigned>(n) <= unsigned{kHighestNumber} && (bits_ >> n & 1) != 0;
  }

 private:
  std::uint64_t bits_ = 0;  // bit n for the number n
};

}  // namespace tavimar::data
