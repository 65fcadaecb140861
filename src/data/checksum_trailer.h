#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace tavimar::data {

// The store file ends in a trailer of its own after the history block: the tag "T5ck" and the
// CRC-32 (zlib's) of every byte before the trailer, least significant byte first. A flipped bit
// anywhere then shows as damage. Files written before the trailer existed have none; their last
// bytes are numbers 1 to 35 and can never read as the tag.
inline constexpr std::size_t kTrailerBytes = 8;

// `block` with its trailer.
std::vector<std::uint8_t> WithTrailer(std::span<const std::uint8_t> block);
// The trailer of a block made of `parts`, one after the other.
std::array<std::uint8_t, kTrailerBytes> TrailerOf(std::initializer_list<std::span<const std::uint8_t>> parts);

// What the last bytes of a file say of the bytes before them.
enum class TrailerCheck {
  Absent,    // no tag: the whole file is the block
  Matches,   // the tag and a checksum that matches the block
  Mismatch,  // the tag, but a checksum that does not match
};

struct SplitFile {
  TrailerCheck check = TrailerCheck::Absent;
  std::span<const std::uint8_t> block;  // the file without its trailer
};

SplitFile SplitTrailer(std::span<const std::uint8_t> file);

}  // namespace tavimar::data
