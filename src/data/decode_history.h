#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/draw_history.h"

namespace tavimar::data {

// The history that a block of bytes holds, or why it holds none.
struct DecodedHistory {
  std::optional<DrawHistory> history;
  std::string reason;  // when there is no history: what is wrong, in plain words ("it is ...")
};

// Reads a block in the layout of draw_history.h, with or without the checksum trailer of
// checksum_trailer.h, and checks everything a history relies on: the checksum when there is one,
// the length that its header asks for, a newest ring position of 1 to 208, 208 to kMaxDrawCount
// draws, five distinct numbers from 1 to 35 in every draw, and the ring holding the same numbers
// as the archive. The reserved bytes may hold anything; they are kept.
DecodedHistory DecodeHistory(std::span<const std::uint8_t> file);

}  // namespace tavimar::data
