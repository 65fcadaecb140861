#include "analyses/big_digit_font.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace tavimar::analyses {
namespace {

// BigDigitFont: each row as a code 0..6 whose cells are the bits of code + 1, the leftmost cell
// the most significant: 0 is 001, 1 is 010, ..., 6 is 111.
using RowCodes = std::array<std::uint8_t, kBigDigitRows>;
constexpr std::array<RowCodes, 10> kBigDigitFont = {{
    {6, 4, 4, 4, 4, 4, 6},
    {1, 1, 1, 1, 1, 1, 1},
    {6, 4, 0, 1, 3, 3, 6},
    {6, 4, 0, 2, 0, 4, 6},
    {3, 4, 4, 6, 0, 0, 0},
    {6, 3, 3, 6, 0, 4, 6},
    {6, 4, 3, 3, 6, 4, 6},
    {6, 0, 0, 1, 1, 3, 3},
    {6, 4, 6, 1, 6, 4, 6},
    {6, 4, 6, 0, 0, 4, 6},
}};

}  // namespace

bool BigDigitLit(int digit, int row, int column) {
  if (digit < 0 || digit > 9 || row < 0 || row >= kBigDigitRows || column < 0 || column >= kBigDigitColumns) {
    throw std::out_of_range("no such cell of a big digit");
  }
  const int cells = kBigDigitFont[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)] + 1;
  return (cells >> (kBigDigitColumns - 1 - column) & 1) != 0;
}

}  // namespace tavimar::analyses
