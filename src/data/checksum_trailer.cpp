/*
 * Appends a tagged CRC-32 to a block of bytes and checks it again on reading. TrailerOf builds the
 * eight bytes, WithTrailer puts them after a copy of the block, and SplitTrailer takes them off
 * and compares. Writing and reading must agree on the tag, the byte order and the bytes summed.
 */
#include "data/checksum_trailer.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace tavimar::data {
namespace {

constexpr std::array<std::uint8_t, 4> kTag = {'T', '5', 'c', 'k'};

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
  // zlib takes lengths as uInt; a store file is far below its limit.
  return static_cast<std::uint32_t>(::crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace

std::vector<std::uint8_t> WithTrailer(std::span<const std::uint8_t> block) {
  const std::array<std::uint8_t, kTrailerBytes> trailer = TrailerOf({block});
  // Room for the trailer from the start: growing the vector for it would copy the block again.
  std::vector<std::uint8_t> file;
  file.reserve(block.size() + kTrailerBytes);
  file.assign(block.begin(), block.end());
  file.insert(file.end(), trailer.begin(), trailer.end());
  return file;
}

std::array<std::uint8_t, kTrailerBytes> TrailerOf(std::initializer_list<std::span<const std::uint8_t>> parts) {
  std::uint32_t crc = 0;
  // Each part goes on from the CRC of the parts before it, so the sum covers them as one run of
  // bytes.
  for (const std::span<const std::uint8_t> part : parts) crc = Crc32(part, crc);
  std::array<std::uint8_t, kTrailerBytes> trailer{};
  std::copy(kTag.begin(), kTag.end(), trailer.begin());
  // A CRC of 0x12345678 is stored as 78 56 34 12.
  for (std::size_t i = 0; i < 4; ++i) trailer[kTag.size() + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  return trailer;
}

SplitFile SplitTrailer(std::span<const std::uint8_t> file) {
  if (file.size() < kTrailerBytes) return {TrailerCheck::Absent, file};
  const std::span<const std::uint8_t> block = file.first(file.size() - kTrailerBytes);
  const std::span<const std::uint8_t> trailer = file.last(kTrailerBytes);
  // Without the tag nothing is cut off: the last eight bytes belong to the block.
  if (!std::ranges::equal(trailer.first(kTag.size()), kTag)) return {TrailerCheck::Absent, file};
  std::uint32_t stored = 0;
  for (std::size_t i = 0; i < 4; ++i) stored |= static_cast<std::uint32_t>(trailer[kTag.size() + i]) << (8 * i);
  return {stored == Crc32(block) ? TrailerCheck::Matches : TrailerCheck::Mismatch, block};
}

}  // namespace tavimar::data
