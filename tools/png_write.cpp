/*
 * Builds a PNG file in memory from 0xAARRGGBB pixels. WritePng lays out the header and the rows,
 * compresses the rows as one zlib stream, then appends header, data and end chunks after the
 * signature, the order a reader expects.
 */
#include <zlib.h>

#include <stdexcept>
#include <string_view>

#include "png.h"
#include "png_chunk.h"

namespace tavimar::tools {
namespace {

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC covers type and data. An empty chunk such as
// IEND still takes 12 bytes.
void AppendChunk(std::vector<std::uint8_t>& file, std::string_view type, std::span<const std::uint8_t> data) {
  AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
  file.insert(file.end(), type.begin(), type.end());
  file.insert(file.end(), data.begin(), data.end());
  AppendBigEndian(file, png::ChunkCrc(type, data));
}

}  // namespace

std::vector<std::uint8_t> WritePng(const PngPicture& picture) {
  const auto width = static_cast<std::size_t>(picture.width);
  const auto height = static_cast<std::size_t>(picture.height);
  // The sides are tested as int, since a negative one has become a huge size_t above.
  if (picture.width < 1 || picture.height < 1 || picture.pixels.size() != width * height) {
    throw std::invalid_argument("a picture's pixels are its width times its height");
  }
  std::vector<std::uint8_t> header;
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.width));
  AppendBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {8, png::kTruecolourWithAlpha, 0, 0, 0});

  // Each row led by filter type 0 (none), its pixels as red, green, blue and alpha.
  std::vector<std::uint8_t> rows;
  rows.reserve(height * (4 * width + 1));
  for (std::size_t y = 0; y < height; ++y) {
    rows.push_back(0);
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint32_t pixel = picture.pixels[y * width + x];
      // The pixel 0x80112233 becomes the bytes 11, 22, 33, 80 in hexadecimal.
      for (const int shift : {16, 8, 0, 24}) rows.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
  }
  // compressBound gives the worst case, so the buffer is large enough; compress2 then sets size to
  // the bytes used, and the rest is cut off.
  std::vector<std::uint8_t> compressed(compressBound(static_cast<uLong>(rows.size())));
  uLongf size = static_cast<uLongf>(compressed.size());
  if (compress2(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib cannot compress the picture");
  }
  compressed.resize(size);

  std::vector<std::uint8_t> file(png::kSignature.begin(), png::kSignature.end());
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", compressed);
  AppendChunk(file, "IEND", {});
  return file;
}

}  // namespace tavimar::tools
