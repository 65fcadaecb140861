#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gdi/surface.h"

namespace tavimar::resources {

inline constexpr int kAppIconSize = 32;

// The application icon "VL": a red lottery ball with a "5", 32 x 32, in VGA colours only.
// Pixels outside the ball are black in the surface; AppIconOpaque tells them apart.
gdi::Surface AppIcon();

// Whether pixel (x, y) of the icon belongs to it; the others are meant to be transparent.
// Coordinates outside the icon are transparent.
bool AppIconOpaque(int x, int y);

// The icon at `size` x `size` pixels, nearest neighbour (each pixel takes the colour of the icon's
// pixel under its centre), 0 outside the ball: 32-bit pixels 0xAARRGGBB, row by row.
std::vector<std::uint32_t> AppIconPixels(int size);

// The icon drawn to scale (app_icon.svg, in the same design), rendered by the build at size x
// size pixels, for the sizes at which the bitmap enlarged would be coarse: premultiplied 32-bit
// pixels (0xAARRGGBB), row by row.
struct IconRender {
  int size;
  std::span<const std::uint32_t> pixels;
};
std::span<const IconRender> AppIconRenders();

}  // namespace tavimar::resources
