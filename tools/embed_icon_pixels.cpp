// Writes the C++ source of resources::AppIconRenders(): the icon's renders (PNG files, one for
// each size) as arrays of premultiplied 32-bit pixels, which a window's icon takes as they are,
// with nothing to decode at start-up.
//
//   embed_icon_pixels OUTPUT SIZE=FILE.png...
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "data/files/file_reader.h"
#include "data/files/file_writer.h"
#include "png.h"

namespace {

// Larger than any render's file.
constexpr std::size_t kMostFileSize = 16 << 20;

// A pixel 0xAARRGGBB with its colour multiplied by its opacity: c * a / 255, rounded as Qt rounds
// it, (v + v / 256 + 128) / 256 with v = c * a, so that the windows' icon holds the pixels that Qt
// makes of the file.
std::uint32_t Premultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  std::uint32_t result = alpha << 24;
  for (const int shift : {16, 8, 0}) {
    const std::uint32_t scaled = (pixel >> shift & 0xffu) * alpha;
    result |= ((scaled + (scaled >> 8) + 0x80u) >> 8) << shift;
  }
  return result;
}

std::string Hex(std::uint32_t pixel) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08x", pixel);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed_icon_pixels OUTPUT SIZE=FILE.png...\n");
    return 2;
  }
  std::string arrays;
  std::string entries;
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const std::size_t equals = argument.find('=');
    int size = 0;
    if (equals == std::string_view::npos ||
        std::from_chars(argument.data(), argument.data() + equals, size).ptr != argument.data() + equals || size < 1) {
      std::fprintf(stderr, "usage: embed_icon_pixels OUTPUT SIZE=FILE.png...\n");
      return 2;
    }
    const std::string path(argument.substr(equals + 1));
    const tavimar::data::WholeFile file = tavimar::data::ReadWholeFile(path, kMostFileSize);
    if (file.missing || !file.regular || file.error) {
      std::fprintf(stderr, "embed_icon_pixels: cannot read %s\n", path.c_str());
      return 1;
    }
    tavimar::tools::PngPicture picture;
    try {
      picture = tavimar::tools::ReadPng(file.bytes);
    } catch (const std::exception& problem) {
      std::fprintf(stderr, "embed_icon_pixels: %s: %s\n", path.c_str(), problem.what());
      return 1;
    }
    if (picture.width != size || picture.height != size) {
      std::fprintf(stderr, "embed_icon_pixels: %s is no picture of that size\n", argv[i]);
      return 1;
    }
    const std::string number = std::to_string(size);
    arrays += "constexpr std::uint32_t kPixels" + number + "[] = {";
    for (int y = 0; y < size; ++y) {
      arrays += "\n   ";
      for (int x = 0; x < size; ++x) {
        arrays += " " + Hex(Premultiplied(picture.pixels[static_cast<std::size_t>(y * size + x)])) + ",";
      }
    }
    arrays += "\n};\n";
    entries += "    {" + number + ", kPixels" + number + "},\n";
  }
  const std::string source =
      "// Written by tools/embed_icon_pixels.cpp from the renders of app_icon.svg; not to be edited.\n"
      "#include \"resources/app_icon.h\"\n\nnamespace tavimar::resources {\nnamespace {\n\n" +
      arrays + "\nconstexpr IconRender kRenders[] = {\n" + entries +
      "};\n\n}  // namespace\n\nstd::span<const IconRender> AppIconRenders() { return kRenders; }\n\n"
      "}  // namespace tavimar::resources\n";
  if (const tavimar::data::WriteOutcome written = tavimar::data::WriteWholeFile(argv[1], source); !written.written) {
    std::fprintf(stderr, "embed_icon_pixels: %s\n", tavimar::data::WriteFailureText(argv[1], written).c_str());
    return 1;
  }
  return 0;
}
