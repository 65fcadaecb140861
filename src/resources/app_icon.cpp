/*
 * Turns a picture written as rows of characters into the program's icon. A legend gives each
 * character its colour, and a check at compile time makes sure that the art uses no others. The
 * surface has no transparency of its own, so whether a pixel belongs to the icon is read from the
 * art, and the scaled pixels combine both answers.
 */
#include "resources/app_icon.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "resources/vga_palette.h"

namespace tavimar::resources {
namespace {

constexpr char kTransparent = '.';

struct Ink {
  char symbol;
  gdi::Colour colour;
};

// A new character in the art needs its entry here, or the build stops at the static_assert.
constexpr std::array<Ink, 5> kLegend = {{
    {'K', vga::kBlack},
    {'M', vga::kMaroon},
    {'R', vga::kRed},
    {'L', vga::kLightGray},
    {'W', vga::kWhite},
}};

// One character per pixel. The ball is lit from the upper left; the "5" is three pixels thick so
// that it still reads when the icon is shrunk to 16 x 16.
constexpr std::array<std::string_view, kAppIconSize> kArt = {
    "............KKKKKKKK............", ".........KKKRRRRRRRRKKK.........", ".......KKRRRRRRRRRRRRRMKK.......",
    "......KRRRRRRRRRRRRRRRRMMK......", ".....KRRRRRRRRRRRRRRRRRRMMK.....", "....KRRRRWWWRRRRRRRRRRRRRMMK....",
    "...KRRRWWWWRRRWWWWWLRRRRRRMMK...", "..KRRRWWWRRRWWWWWWWWLRRRRRMMMK..", "..KRRRWWRRRWKKKKKKKKKLRRRRRMMK..",
    ".KRRRRWRRRWWKKKKKKKKKLLRRRRMMMK.", ".KRRRRRRRWWWKKKKKKKKKWLRRRRRMMK.", ".KRRRRRRWWWWKKKWWWWWWWLLRRRRMMK.",
    "KRRRRRRWWWWWKKKWWWWWWWWLRRRRMMMK", "KRRRRRRWWWWWKKKKKKKKWWWLLRRRMMMK", "KRRRRRRWWWWWKKKKKKKKKWWLLRRRMMMK",
    "KRRRRRRWWWWWKKKKKKKKKKWLLRRRMMMK", "KRRRRRRWWWWWWWWWWWKKKKWLLRRRMMMK", "KRRRRRRWWWWWWWWWWWWKKKWLLRRRMMMK",
    "KRRRRRRLWWWWWWWWWWWKKKWLLRRMMMMK", "KRRRRRRLWWWKKKWWWWKKKKWLLRRMMMMK", ".KRRRRRLWWWKKKKKKKKKKWLLLRMMMMK.",
    ".KRRRRRRLWWWKKKKKKKKWLLLRRMMMMK.", ".KMRRRRRLLWWWKKKKKKWLLLLRMMMMMK.", "..KMRRRRRLLLWWWWWWLLLLLRMMMMMK..",
    "..KMMRRRRRRLLLLLLLLLLRRMMMMMMK..", "...KMMRRRRRRRLLLLLLRRRMMMMMMK...", "....KMMMRRRRRRRRRRRRMMMMMMMK....",
    ".....KMMMMRRRRRRRRMMMMMMMMK.....", "......KMMMMMMMMMMMMMMMMMMK......", ".......KKMMMMMMMMMMMMMMKK.......",
    ".........KKKMMMMMMMMKKK.........", "............KKKKKKKK............",
};

// Null for a character without a colour, which in checked art is only the transparent one.
constexpr const Ink* FindInk(char symbol) {
  for (const Ink& ink : kLegend) {
    if (ink.symbol == symbol) return &ink;
  }
  return nullptr;
}

constexpr bool ArtIsWellFormed() {
  for (std::string_view row : kArt) {
    // This also catches a missing row: the array would fill it with an empty string, whose size is
    // 0.
    if (row.size() != static_cast<std::size_t>(kAppIconSize)) return false;
    for (char c : row) {
      if (c != kTransparent && FindInk(c) == nullptr) return false;
    }
  }
  return true;
}
static_assert(ArtIsWellFormed(), "every icon row is 32 legend characters");

// The row comes first in the art, so y is the outer index. Both must lie in 0..31, as nothing is
// checked here.
constexpr char SymbolAt(int x, int y) { return kArt[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }

}  // namespace

gdi::Surface AppIcon() {
  gdi::Surface icon(kAppIconSize, kAppIconSize, vga::kBlack);
  for (int y = 0; y < kAppIconSize; ++y) {
    for (int x = 0; x < kAppIconSize; ++x) {
      // Transparent pixels have no ink and keep the black the surface was filled with.
      if (const Ink* ink = FindInk(SymbolAt(x, y))) icon.Set(x, y, ink->colour);
    }
  }
  return icon;
}

bool AppIconOpaque(int x, int y) {
  // The range has to be tested before SymbolAt indexes the art.
  if (x < 0 || y < 0 || x >= kAppIconSize || y >= kAppIconSize) return false;
  return SymbolAt(x, y) != kTransparent;
}

std::vector<std::uint32_t> AppIconPixels(int size) {
  const gdi::Surface icon = AppIcon();
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  for (int y = 0; y < size; ++y) {
    // The pixel's centre, y + 1/2, scaled to the icon and rounded down. At size 16, row 0 takes
    // icon row 32 / 32 = 1 and row 15 takes 31 x 32 / 32 = 31, so the result stays below 32.
    const int iconY = (2 * y + 1) * kAppIconSize / (2 * size);
    for (int x = 0; x < size; ++x) {
      const int iconX = (2 * x + 1) * kAppIconSize / (2 * size);
      pixels.push_back(AppIconOpaque(iconX, iconY) ? icon.At(iconX, iconY).Pixel() : 0u);
    }
  }
  return pixels;
}

}  // namespace tavimar::resources
