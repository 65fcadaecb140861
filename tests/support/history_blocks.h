#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/decode_history.h"
#include "data/draw_history.h"

namespace tavimar::testing {

// Five distinct numbers, different for nearly every j, so that a draw found at the wrong place
// shows.
inline data::DrawRecord DrawFor(int j) {
  data::DrawRecord record;
  std::uint32_t state = static_cast<std::uint32_t>(j) * 2654435761u + 1;
  for (int k = 0; k < 5;) {
    state = state * 1103515245u + 12345u;
    const int n = static_cast<int>(state >> 16) % 35 + 1;
    if (!record.Contains(n)) record.numbers[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
  }
  return record;
}

// A block of exactly these draws, oldest first, with the ring laid out by the ring rule (for
// fewer than 208 draws, the header says what their count would give).
inline std::vector<std::uint8_t> BlockOf(const std::vector<data::DrawRecord>& draws) {
  using data::kArchiveOffset;
  using data::kRingSize;
  const int drawCount = static_cast<int>(draws.size());
  std::vector<std::uint8_t> block(data::BlockSize(drawCount));
  block[0] = static_cast<std::uint8_t>((drawCount - 1) % kRingSize + 1);
  block[1] = static_cast<std::uint8_t>((drawCount - 1) / kRingSize);
  for (int j = 0; j < drawCount; ++j) {
    const data::DrawRecord& record = draws[static_cast<std::size_t>(j)];
    for (std::size_t k = 0; k < 5; ++k) {
      block[kArchiveOffset + 5 * static_cast<std::size_t>(j) + k] = record.numbers[k];
      if (j >= drawCount - kRingSize) block[5 * static_cast<std::size_t>(j % kRingSize + 1) + k] = record.numbers[k];
    }
  }
  return block;
}

// A block holding `drawCount` draws, DrawFor(j) each.
inline std::vector<std::uint8_t> SyntheticBlock(int drawCount) {
  std::vector<data::DrawRecord> draws;
  for (int j = 0; j < drawCount; ++j) draws.push_back(DrawFor(j));
  return BlockOf(draws);
}

// The history of a block that must decode.
inline data::DrawHistory Decoded(std::span<const std::uint8_t> block) {
  data::DecodedHistory decoded = data::DecodeHistory(block);
  if (!decoded.history) throw std::runtime_error("the test block does not decode: " + decoded.reason);
  return std::move(*decoded.history);
}

// The draws of a history, oldest first.
inline std::vector<data::DrawRecord> DrawsOf(const data::DrawHistory& history) {
  std::vector<data::DrawRecord> draws;
  for (int j = 0; j < history.DrawCount(); ++j) draws.push_back(history.Archive(j));
  return draws;
}

// `count` draws (at least 208) of which only those at the DrawIndexes `appearances` hold `number`.
inline data::DrawHistory HistoryWith(int number, int count, const std::vector<int>& appearances) {
  data::DrawRecord without;
  for (int n = 1, k = 0; k < data::kNumbersPerDraw; ++n) {
    if (n != number) without.numbers[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
  }
  data::DrawRecord with = without;
  with.numbers[2] = static_cast<std::uint8_t>(number);
  std::vector<data::DrawRecord> draws(static_cast<std::size_t>(count), without);
  for (int i : appearances) draws[static_cast<std::size_t>(i)] = with;
  return Decoded(BlockOf(draws));
}

}  // namespace tavimar::testing
