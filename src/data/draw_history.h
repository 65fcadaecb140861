#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/draw_record.h"

namespace tavimar::data {

inline constexpr int kRingSize = 208;
// DrawCount is a 16-bit signed value; the history cannot grow past it.
inline constexpr int kMaxDrawCount = 32767;

// Byte layout of a history block: header (NewestPosition, RingCycles, three reserved bytes), the
// ring of the last 208 draws (ring position p at 5 * p), one reserved byte, then the archive of
// every draw by DrawIndex.
inline constexpr std::size_t kRecordBytes = kNumbersPerDraw;
inline constexpr std::size_t kRingReservedOffset = kRecordBytes * (kRingSize + 1);  // 1045
inline constexpr std::size_t kArchiveOffset = kRingReservedOffset + 1;              // 1046
constexpr std::size_t BlockSize(int drawCount) {
  return kArchiveOffset + kRecordBytes * static_cast<std::size_t>(drawCount);
}

struct DecodedHistory;
DecodedHistory DecodeHistory(std::span<const std::uint8_t> block);

// The draw history: the header values, the DrawRing and the DrawArchive. Every history holds 208
// to kMaxDrawCount draws, each five distinct numbers from 1 to 35, and keeps the ring rule
// (DrawIndex j at ring position j mod 208 + 1, holding the same numbers as the archive) for the
// 208 newest draws. It is only made from bytes that DecodeHistory has checked or from a list of
// draws that Replacing checks, and only changed in ways that keep these rules; a call that would
// break them throws.
class DrawHistory {
 public:
  // A history of exactly `draws`, oldest first, with its header and ring laid out by the ring rule
  // and the reserved bytes of `replaced`, the history it takes the place of: so the draws of a
  // history give back its block byte for byte. Throws std::invalid_argument for fewer than 208 or
  // more than kMaxDrawCount draws, or a draw that is not five distinct numbers from 1 to 35.
  static DrawHistory Replacing(const DrawHistory& replaced, std::vector<DrawRecord> draws);

  std::vector<std::uint8_t> ToBlock() const;
  // The block in its two parts, so that it can be written without being made whole: the header,
  // the ring and its reserved byte; then the archive, the bytes of the draws themselves.
  std::array<std::uint8_t, kArchiveOffset> BlockHead() const;
  std::span<const std::uint8_t> ArchiveBytes() const;

  int NewestPosition() const { return newestPosition_; }
  int RingCycles() const { return ringCycles_; }
  int DrawCount() const { return ringCycles_ * kRingSize + newestPosition_; }

  // drawIndex 0 .. DrawCount - 1; std::out_of_range otherwise.
  const DrawRecord& Archive(int drawIndex) const;
  // position 1 .. 208; std::out_of_range otherwise.
  const DrawRecord& Ring(int position) const;

  // Replaces the numbers of a draw that is still in the ring (DrawCount - 208 .. DrawCount - 1).
  void Change(int drawIndex, const DrawRecord& record);
  // Adds the next draw; the oldest draw of the ring leaves the ring (it stays in the archive).
  // Requires DrawCount < kMaxDrawCount.
  void Append(const DrawRecord& record);

 private:
  friend DecodedHistory DecodeHistory(std::span<const std::uint8_t> block);
  DrawHistory() = default;

  static constexpr int RingPositionOf(int drawIndex) { return drawIndex % kRingSize + 1; }
  // Sets the header for `drawIndex` as the newest draw.
  void SetNewest(int drawIndex);

  std::uint8_t newestPosition_ = 0;
  std::uint8_t ringCycles_ = 0;
  std::array<std::uint8_t, 3> headerReserved_{};
  std::array<DrawRecord, kRingSize> ring_{};
  std::uint8_t ringReserved_ = 0;
  std::vector<DrawRecord> archive_;
};

}  // namespace tavimar::data
