#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// What the PNG reader and writer share of the file's layout: the signature, and the chunks that
// follow it (a length, a type of four letters, the data and a CRC of type and data), their
// numbers big-endian.
namespace tavimar::tools::png {

inline constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// IHDR: width, height, bit depth, colour type, compression, filter and interlace method.
inline constexpr std::size_t kHeaderSize = 13;
inline constexpr std::uint8_t kTruecolour = 2;
inline constexpr std::uint8_t kTruecolourWithAlpha = 6;

// The CRC of a chunk of type `type` (four letters) holding `data`.
std::uint32_t ChunkCrc(std::string_view type, std::span<const std::uint8_t> data);

}  // namespace tavimar::tools::png
