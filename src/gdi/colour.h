/*
 * An RGB colour that converts to and from a 32-bit pixel, with black and white as constants.
 */
#pragma once

#include <cstdint>

namespace tavimar::gdi {

// A 24-bit RGB colour.
struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // The 32-bit pixel of a Surface: 0xFFRRGGBB.
  constexpr std::uint32_t Pixel() const {
    return 0xFF000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | std::uint32_t{blue};
  }
  // The casts keep the low eight bits of each shift, so the top byte is dropped: 0xFF000080 gives
  // {0, 0, 128}.
  static constexpr Colour FromPixel(std::uint32_t pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
  }
  friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

}  // namespace tavimar::gdi
