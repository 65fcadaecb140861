#pragma once

namespace tavimar::analyses {

// The dot-matrix digits of the Random Numbers Generator: seven rows of three cells each.
inline constexpr int kBigDigitRows = 7;
inline constexpr int kBigDigitColumns = 3;

// Whether cell (row 0..6 from the top, column 0..2 from the left) of digit 0..9 is lit.
bool BigDigitLit(int digit, int row, int column);

}  // namespace tavimar::analyses
