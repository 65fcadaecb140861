/*
 * Turns the bytes of a PNG file into 0xAARRGGBB pixels. ReadPng walks the chunks in order, checks
 * each CRC, takes the layout from the header and gathers the compressed data. After the end chunk
 * it inflates that data into rows, has the row filters undone in place and packs the samples into
 * pixels. The header must come first, since its width, height and channels size every later
 * buffer. Whatever does not fit ends in a std::runtime_error thrown by Refuse, so no partial
 * picture is returned.
 */
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "png.h"
#include "png_chunk.h"

namespace tavimar::tools {
namespace {

// Larger pictures than any icon's are refused before their rows are allocated.
constexpr std::uint32_t kMostSide = 1u << 14;
// The PNG format's own bound on a chunk's length.
constexpr std::uint32_t kMostChunk = 0x7fffffffu;

[[noreturn]] void Refuse(const std::string& why) { throw std::runtime_error(why); }

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
         std::uint32_t{bytes[3]};
}

// channels stays 0 until ReadHeader has accepted a header; ReadPng relies on that to tell whether
// one has been read.
struct Header {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::size_t channels = 0;  // 3 or 4 bytes a pixel
};

Header ReadHeader(std::span<const std::uint8_t> data) {
  if (data.size() != png::kHeaderSize) Refuse("its header (IHDR) is " + std::to_string(data.size()) + " bytes long");
  Header header{BigEndian(data.subspan(0, 4)), BigEndian(data.subspan(4, 4)), 0};
  const std::uint8_t depth = data[8];
  const std::uint8_t colour = data[9];
  // The limit also bounds the row buffer: at 16384 x 16384 with 4 channels it takes 16384 * 65537
  // bytes, about 1 GiB. Both sides then fit the int fields of PngPicture.
  if (header.width == 0 || header.height == 0 || header.width > kMostSide || header.height > kMostSide) {
    Refuse("it is " + std::to_string(header.width) + " x " + std::to_string(header.height) + " pixels");
  }
  if (depth != 8) Refuse("its samples are of " + std::to_string(depth) + " bits, not 8");
  if (colour == png::kTruecolour) {
    header.channels = 3;
  } else if (colour == png::kTruecolourWithAlpha) {
    header.channels = 4;
  } else {
    Refuse("its colour type is " + std::to_string(colour) + ", not truecolour (2 or 6)");
  }
  if (data[10] != 0 || data[11] != 0) Refuse("its compression or filter method is unknown");
  if (data[12] != 0) Refuse("it is interlaced");
  return header;
}

// The predictor of the Paeth filter: of left, above and upper left, the one nearest to
// left + above - upper left.
int Paeth(int left, int above, int upperLeft) {
  const int estimate = left + above - upperLeft;
  const int toLeft = std::abs(estimate - left);
  const int toAbove = std::abs(estimate - above);
  const int toUpperLeft = std::abs(estimate - upperLeft);
  // Ties go to left, then above, an order the format fixes; another would restore wrong bytes.
  // With left 10, above 20 and upper left 14 the estimate is 16, the distances are 6, 4 and 2, and
  // 14 is chosen.
  if (toLeft <= toAbove && toLeft <= toUpperLeft) return left;
  return toAbove <= toUpperLeft ? above : upperLeft;
}

// Undoes the filter of each row in place: the rows, each led by its filter's type, become the
// samples.
void Unfilter(std::vector<std::uint8_t>& rows, const Header& header) {
  const std::size_t stride = header.width * header.channels;
  const std::size_t pixel = header.channels;
  // Rows go from the top and bytes from the left, because each prediction needs neighbours that
  // are already restored.
  for (std::size_t y = 0; y < header.height; ++y) {
    std::uint8_t* row = rows.data() + y * (stride + 1) + 1;
    const std::uint8_t* above = y > 0 ? row - (stride + 1) : nullptr;
    const std::uint8_t type = row[-1];
    for (std::size_t i = 0; i < stride; ++i) {
      // Neighbours are the same channel of the adjacent pixel, hence the step of 3 or 4 bytes.
      // Those outside the picture count as 0.
      const int left = i >= pixel ? row[i - pixel] : 0;
      const int up = above != nullptr ? above[i] : 0;
      const int upperLeft = above != nullptr && i >= pixel ? above[i - pixel] : 0;
      int predicted = 0;
      switch (type) {
        case 0:
          break;
        case 1:
          predicted = left;
          break;
        case 2:
          predicted = up;
          break;
        case 3:
          predicted = (left + up) / 2;
          break;
        case 4:
          predicted = Paeth(left, up, upperLeft);
          break;
        default:
          Refuse("row " + std::to_string(y) + " has the unknown filter type " + std::to_string(type));
      }
      // The sum wraps modulo 256, as the filter's subtraction did: 200 + 100 is stored as 44.
      row[i] = static_cast<std::uint8_t>(row[i] + predicted);
    }
  }
}

}  // namespace

PngPicture ReadPng(std::span<const std::uint8_t> file) {
  if (file.size() < png::kSignature.size() ||
      !std::equal(png::kSignature.begin(), png::kSignature.end(), file.begin())) {
    Refuse("it is no PNG file");
  }
  std::span<const std::uint8_t> rest = file.subspan(png::kSignature.size());
  Header header;
  std::vector<std::uint8_t> compressed;
  bool ended = false;
  while (!ended) {
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. This test also keeps
    // the subtraction below from wrapping round.
    if (rest.size() < 12) Refuse("it is cut short");
    const std::uint32_t length = BigEndian(rest);
    if (length > kMostChunk || rest.size() - 12 < length) Refuse("it is cut short");
    const std::string type(rest.begin() + 4, rest.begin() + 8);
    const std::span<const std::uint8_t> data = rest.subspan(8, length);
    if (BigEndian(rest.subspan(8 + length, 4)) != png::ChunkCrc(type, data))
      Refuse("its " + type + " chunk is damaged");
    rest = rest.subspan(12 + length);
    const bool first = header.channels == 0;
    if (first && type != "IHDR") Refuse("it does not begin with its header (IHDR)");
    if (!first && type == "IHDR") Refuse("it has a second header (IHDR)");
    if (type == "IHDR") {
      header = ReadHeader(data);
    } else if (type == "IDAT") {
      // The IDAT chunks are pieces of one zlib stream, split anywhere, so they are joined before
      // inflating.
      compressed.insert(compressed.end(), data.begin(), data.end());
    } else if (type == "IEND") {
      // Bytes after the end chunk are not looked at.
      ended = true;
    } else if (type != "PLTE" && (type[0] & 0x20) == 0) {
      // A chunk that a reader must understand (its first letter upper case); a truecolour
      // picture's palette is only a suggestion, and the ancillary chunks are skipped.
      Refuse("it holds a " + type + " chunk, which is not read here");
    }
  }
  const std::size_t stride = header.width * header.channels;
  std::vector<std::uint8_t> rows(header.height * (stride + 1));
  uLongf inflated = static_cast<uLongf>(rows.size());
  // inflated goes in as the buffer's capacity and comes out as the bytes produced. Too much data
  // makes uncompress fail; too little shows in the comparison.
  if (uncompress(rows.data(), &inflated, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      inflated != rows.size()) {
    Refuse("its pixels do not inflate to " + std::to_string(header.width) + " x " + std::to_string(header.height));
  }
  Unfilter(rows, header);
  PngPicture picture{static_cast<int>(header.width), static_cast<int>(header.height), {}};
  picture.pixels.reserve(std::size_t{header.width} * header.height);
  for (std::size_t y = 0; y < header.height; ++y) {
    const std::uint8_t* sample = rows.data() + y * (stride + 1) + 1;
    for (std::size_t x = 0; x < header.width; ++x, sample += header.channels) {
      const std::uint32_t alpha = header.channels == 4 ? sample[3] : 0xffu;
      picture.pixels.push_back(alpha << 24 | std::uint32_t{sample[0]} << 16 | std::uint32_t{sample[1]} << 8 |
                               std::uint32_t{sample[2]});
    }
  }
  return picture;
}

}  // namespace tavimar::tools
