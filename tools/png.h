#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavimar::tools {

// A picture as the build's tools read and write PNG files: 32-bit pixels 0xAARRGGBB, not
// premultiplied, row by row from the top.
struct PngPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The picture of a PNG file: 8 bits a sample, truecolour with or without alpha, not interlaced,
// as the icon's renderer writes them. Throws std::runtime_error saying what the file is where it
// is none of those, or damaged.
PngPicture ReadPng(std::span<const std::uint8_t> file);

// The PNG file of `picture`: truecolour with alpha, its rows unfiltered, compressed at zlib's best.
std::vector<std::uint8_t> WritePng(const PngPicture& picture);

}  // namespace tavimar::tools
