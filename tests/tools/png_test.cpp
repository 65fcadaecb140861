// The PNG files of the build's tools: a file as a renderer writes it (each row with the filter
// that suits it) is read back pixel for pixel; what the tools write reads back as it was; and a
// file they cannot read is refused, saying what it is.
#include "png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavimar::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendNumber(Bytes& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(Bytes& file, std::string_view type, const Bytes& data) {
  AppendNumber(file, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  file.insert(file.end(), typed.begin(), typed.end());
  AppendNumber(file, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A PNG file made chunk by chunk: its header, the chunks before its data, the data (rows each led
// by its filter type) deflated, and its end.
struct HandMade {
  std::uint32_t width = 4;
  std::uint32_t height = 5;
  std::uint8_t depth = 8;
  std::uint8_t colour = 6;
  std::uint8_t interlace = 0;
  std::vector<std::pair<std::string, Bytes>> before = {};
  Bytes rows = {};

  Bytes File() const {
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    AppendNumber(header, width);
    AppendNumber(header, height);
    header.insert(header.end(), {depth, colour, 0, 0, interlace});
    AppendChunk(file, "IHDR", header);
    for (const auto& [type, data] : before) AppendChunk(file, type, data);
    Bytes deflated(compressBound(static_cast<uLong>(rows.size())));
    uLongf size = static_cast<uLongf>(deflated.size());
    EXPECT_EQ(compress(deflated.data(), &size, rows.data(), static_cast<uLong>(rows.size())), Z_OK);
    deflated.resize(size);
    AppendChunk(file, "IDAT", deflated);
    AppendChunk(file, "IEND", {});
    return file;
  }
};

// Samples of few values, repeated and at both ends of the byte, so that the filters' sums wrap
// and the Paeth predictor's ties come up: the same on every run.
Bytes Samples(std::size_t count) {
  constexpr std::uint8_t kValues[] = {0, 1, 64, 127, 128, 200, 254, 255};
  Bytes samples;
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    samples.push_back(kValues[(state >> 16) % 8]);
  }
  return samples;
}

// The rows of `samples` (`pixel` bytes a pixel, `stride` a row), row y filtered with type y % 5
// as the format defines the filters: each byte less its predictor from the bytes left of it,
// above it and above left.
Bytes Filtered(const Bytes& samples, std::size_t stride, std::size_t pixel) {
  Bytes rows;
  for (std::size_t y = 0; y * stride < samples.size(); ++y) {
    const auto type = static_cast<std::uint8_t>(y % 5);
    rows.push_back(type);
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= pixel ? samples[y * stride + i - pixel] : 0;
      const int b = y > 0 ? samples[(y - 1) * stride + i] : 0;
      const int c = y > 0 && i >= pixel ? samples[(y - 1) * stride + i - pixel] : 0;
      const int p = a + b - c;
      const int paeth = std::abs(p - a) <= std::abs(p - b) && std::abs(p - a) <= std::abs(p - c) ? a
                        : std::abs(p - b) <= std::abs(p - c)                                     ? b
                                                                                                 : c;
      const int predictors[] = {0, a, b, (a + b) / 2, paeth};
      rows.push_back(static_cast<std::uint8_t>(samples[y * stride + i] - predictors[type]));
    }
  }
  return rows;
}

TEST(ReadPng, UndoesEveryRowFilterWithAndWithoutAlpha) {
  for (const std::uint8_t colour : {std::uint8_t{6}, std::uint8_t{2}}) {
    SCOPED_TRACE(colour);
    const std::size_t pixel = colour == 6 ? 4 : 3;
    HandMade made{.width = 7, .height = 10, .colour = colour};
    const Bytes samples = Samples(7 * 10 * pixel);
    made.rows = Filtered(samples, 7 * pixel, pixel);
    // A suggested palette and a text are skipped.
    made.before = {{"PLTE", {0, 0, 0}}, {"tEXt", {'a', 0, 'b'}}};
    const PngPicture picture = ReadPng(made.File());
    ASSERT_EQ(picture.width, 7);
    ASSERT_EQ(picture.height, 10);
    ASSERT_EQ(picture.pixels.size(), 70u);
    for (std::size_t i = 0; i < 70; ++i) {
      const std::uint8_t* sample = samples.data() + i * pixel;
      const std::uint32_t alpha = pixel == 4 ? sample[3] : 0xff;
      EXPECT_EQ(picture.pixels[i],
                alpha << 24 | std::uint32_t{sample[0]} << 16 | std::uint32_t{sample[1]} << 8 | std::uint32_t{sample[2]})
          << "pixel " << i % 7 << "," << i / 7;
    }
  }
}

TEST(WritePng, IsReadBackAsItWasWritten) {
  const PngPicture written{5,
                           3,
                           {0x00000000, 0xff000000, 0xffffffff, 0x80ff0000, 0x0100ff00,  //
                            0x7f0000ff, 0xfe123456, 0x00abcdef, 0xffc0c0c0, 0x80808080,  //
                            0x12345678, 0x9abcdef0, 0xff800000, 0x40404040, 0xc0ffee00}};
  const PngPicture read = ReadPng(WritePng(written));
  EXPECT_EQ(read.width, 5);
  EXPECT_EQ(read.height, 3);
  EXPECT_EQ(read.pixels, written.pixels);
  EXPECT_THROW(WritePng({2, 2, {1, 2, 3}}), std::invalid_argument);
}

TEST(ReadPng, RefusesWhatItCannotReadSayingWhatItIs) {
  const auto rows = [](std::size_t count, std::uint8_t filter = 0) {
    Bytes bytes;
    for (std::size_t y = 0; y < count; ++y) {
      bytes.push_back(filter);
      bytes.insert(bytes.end(), 16, 7);
    }
    return bytes;
  };
  const Bytes good = HandMade{.rows = rows(5)}.File();
  ASSERT_EQ(ReadPng(good).pixels.size(), 20u);
  Bytes damaged = good;
  damaged[damaged.size() - 14] ^= 1;               // in the data, before IDAT's CRC and IEND
  const Bytes cut(good.begin(), good.end() - 12);  // without IEND
  Bytes headless(good.begin(), good.begin() + 8);
  AppendChunk(headless, "IDAT", {});
  const struct {
    const char* what;
    Bytes file;
    std::string said;
  } cases[] = {
      {"another format", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "it is no PNG file"},
      {"nothing", {}, "it is no PNG file"},
      {"a damaged chunk", damaged, "its IDAT chunk is damaged"},
      {"no end", cut, "it is cut short"},
      {"no header first", headless, "it does not begin with its header (IHDR)"},
      {"16-bit samples", HandMade{.depth = 16, .rows = rows(5)}.File(), "its samples are of 16 bits, not 8"},
      {"a palette", HandMade{.colour = 3, .rows = rows(5)}.File(), "its colour type is 3, not truecolour (2 or 6)"},
      {"grey", HandMade{.colour = 0, .rows = rows(5)}.File(), "its colour type is 0, not truecolour (2 or 6)"},
      {"interlaced", HandMade{.interlace = 1, .rows = rows(5)}.File(), "it is interlaced"},
      {"no pixels", HandMade{.width = 0, .rows = {}}.File(), "it is 0 x 5 pixels"},
      {"rows missing", HandMade{.rows = rows(4)}.File(), "its pixels do not inflate to 4 x 5"},
      {"rows to spare", HandMade{.rows = rows(6)}.File(), "its pixels do not inflate to 4 x 5"},
      {"an unknown filter", HandMade{.rows = rows(5, 5)}.File(), "row 0 has the unknown filter type 5"},
      {"a chunk it must understand", HandMade{.before = {{"ABCD", {1}}}, .rows = rows(5)}.File(),
       "it holds a ABCD chunk, which is not read here"},
      {"a second header", HandMade{.before = {{"IHDR", Bytes(13)}}, .rows = rows(5)}.File(),
       "it has a second header (IHDR)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadPng(c.file);
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& refused) {
      EXPECT_EQ(std::string(refused.what()), c.said);
    }
  }
}

}  // namespace
}  // namespace tavimar::tools
