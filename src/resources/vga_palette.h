/*
 * Names sixteen colours as compile-time constants and lists them by palette index. In the index 1
 * adds red, 2 green and 4 blue, and 8 selects the bright form, so 3 is olive and 11 yellow. The
 * two grays, 7 and 8, break the pattern of 128 for dim and 255 for bright.
 */
#pragma once

#include <array>

#include "gdi/colour.h"

namespace tavimar::resources::vga {

// The sixteen colours of the standard VGA palette; the pictures use no others.
inline constexpr gdi::Colour kBlack{0, 0, 0};
inline constexpr gdi::Colour kMaroon{128, 0, 0};
// Not the screens' palette::Green, which has 255 and equals kLime here.
inline constexpr gdi::Colour kGreen{0, 128, 0};
inline constexpr gdi::Colour kOlive{128, 128, 0};
// The screens' palette::Navy has 127 instead, so PaletteName finds no name for this one.
inline constexpr gdi::Colour kNavy{0, 0, 128};
inline constexpr gdi::Colour kPurple{128, 0, 128};
inline constexpr gdi::Colour kTeal{0, 128, 128};
inline constexpr gdi::Colour kLightGray{192, 192, 192};
inline constexpr gdi::Colour kDarkGray{128, 128, 128};
inline constexpr gdi::Colour kRed{255, 0, 0};
inline constexpr gdi::Colour kLime{0, 255, 0};
inline constexpr gdi::Colour kYellow{255, 255, 0};
inline constexpr gdi::Colour kBlue{0, 0, 255};
inline constexpr gdi::Colour kMagenta{255, 0, 255};
inline constexpr gdi::Colour kCyan{0, 255, 255};
inline constexpr gdi::Colour kWhite{255, 255, 255};

// In palette index order, 0 to 15.
inline constexpr std::array<gdi::Colour, 16> kColours = {
    kBlack,    kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kLightGray,
    kDarkGray, kRed,    kLime,  kYellow, kBlue, kMagenta, kCyan, kWhite,
};

}  // namespace tavimar::resources::vga
