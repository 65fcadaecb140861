#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "gdi/colour.h"

namespace tavimar::shell {

// The only colours the screens use. LightGray is the background of every screen, the text
// background and the fill of every filled box.
namespace palette {
inline constexpr gdi::Colour LightGray{192, 192, 192};
inline constexpr gdi::Colour Black{0, 0, 0};
inline constexpr gdi::Colour Red{255, 0, 0};
inline constexpr gdi::Colour Blue{0, 0, 255};
inline constexpr gdi::Colour Yellow{255, 255, 0};
inline constexpr gdi::Colour Green{0, 255, 0};
inline constexpr gdi::Colour Cyan{0, 255, 255};
inline constexpr gdi::Colour Magenta{255, 0, 255};
inline constexpr gdi::Colour Navy{0, 0, 127};
inline constexpr gdi::Colour DarkGreen{0, 127, 0};
inline constexpr gdi::Colour Maroon{127, 0, 0};
inline constexpr gdi::Colour Purple{127, 0, 127};
inline constexpr gdi::Colour Violet{127, 0, 255};
inline constexpr gdi::Colour DarkGray{127, 127, 127};
}  // namespace palette

struct NamedColour {
  std::string_view name;
  gdi::Colour colour;
};

inline constexpr std::array<NamedColour, 14> kPalette = {{
    {"LightGray", palette::LightGray},
    {"Black", palette::Black},
    {"Red", palette::Red},
    {"Blue", palette::Blue},
    {"Yellow", palette::Yellow},
    {"Green", palette::Green},
    {"Cyan", palette::Cyan},
    {"Magenta", palette::Magenta},
    {"Navy", palette::Navy},
    {"DarkGreen", palette::DarkGreen},
    {"Maroon", palette::Maroon},
    {"Purple", palette::Purple},
    {"Violet", palette::Violet},
    {"DarkGray", palette::DarkGray},
}};

// The palette name of a colour, if it is one of the palette.
constexpr std::optional<std::string_view> PaletteName(gdi::Colour colour) {
  for (const NamedColour& entry : kPalette) {
    if (entry.colour == colour) return entry.name;
  }
  return std::nullopt;
}

}  // namespace tavimar::shell
