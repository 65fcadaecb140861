/*
 * Turns the bytes of a saved draw history into a DrawHistory, or into a reason in plain words. The
 * checks go from the outside in: checksum, header, length, then the draws and the ring. Their
 * order matters, since the later reads rely on the sizes and counts that the earlier checks have
 * settled.
 */
#include "data/decode_history.h"

#include <algorithm>
#include <string>

#include "data/checksum_trailer.h"

namespace tavimar::data {
namespace {

// Checks no bounds: the caller must know that kRecordBytes bytes lie in the block from `offset`
// on.
DrawRecord ReadRecord(std::span<const std::uint8_t> block, std::size_t offset) {
  DrawRecord record;
  std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset), kRecordBytes, record.numbers.begin());
  return record;
}

DecodedHistory Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string Bytes(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// As the calendar screens count draws: the first draw is draw 1.
std::string DrawOf(int drawIndex, int drawCount) {
  return "draw " + std::to_string(drawIndex + 1) + " of " + std::to_string(drawCount);
}

}  // namespace

DecodedHistory DecodeHistory(std::span<const std::uint8_t> file) {
  using std::to_string;
  const SplitFile split = SplitTrailer(file);
  // Any other outcome goes on, so a file without a trailer is judged by its content alone.
  if (split.check == TrailerCheck::Mismatch) {
    return Refused("its checksum does not match its content, so it has been changed or damaged since it was saved");
  }
  const std::span<const std::uint8_t> block = split.block;
  // Must come before the header bytes are read, as the block may be empty.
  if (block.size() < kArchiveOffset) {
    return Refused("it is " + Bytes(block.size()) + " long, too short for the header and ring of a draw " +
                   "history (" + Bytes(kArchiveOffset) + ")");
  }
  const int newestPosition = block[0];
  const int ringCycles = block[1];
  if (newestPosition < 1 || newestPosition > kRingSize) {
    return Refused("its newest draw is at ring position " + to_string(newestPosition) + ", not one of 1 to 208");
  }
  // With 4 cycles and the newest draw at position 40, there are 4 * 208 + 40 = 872 draws. A ring
  // just filled counts as position 208 and not as 0 of the next cycle, so 0 cycles pass the next
  // test only with position 208.
  const int drawCount = ringCycles * kRingSize + newestPosition;
  if (drawCount < kRingSize) {
    return Refused("it holds " + to_string(drawCount) + " draws, fewer than the 208 of a full ring");
  }
  if (drawCount > kMaxDrawCount) {
    return Refused("it holds " + to_string(drawCount) + " draws, more than the " + to_string(kMaxDrawCount) +
                   " a draw history can hold");
  }
  // The exact length also bounds the archive reads below, which go by drawCount.
  if (block.size() != BlockSize(drawCount)) {
    return Refused("it is " + Bytes(block.size()) + " long, but its " + to_string(drawCount) + " draws take " +
                   Bytes(BlockSize(drawCount)));
  }

  DrawHistory history;
  history.newestPosition_ = static_cast<std::uint8_t>(newestPosition);
  history.ringCycles_ = static_cast<std::uint8_t>(ringCycles);
  std::copy_n(block.begin() + 2, history.headerReserved_.size(), history.headerReserved_.begin());
  // Positions count from 1, and position p starts p records into the block, because the header
  // takes the room of the first.
  for (int p = 1; p <= kRingSize; ++p) {
    history.ring_[static_cast<std::size_t>(p - 1)] = ReadRecord(block, kRecordBytes * static_cast<std::size_t>(p));
  }
  history.ringReserved_ = block[kRingReservedOffset];
  history.archive_.reserve(static_cast<std::size_t>(drawCount));
  for (int j = 0; j < drawCount; ++j) {
    const DrawRecord record = ReadRecord(block, kArchiveOffset + kRecordBytes * static_cast<std::size_t>(j));
    if (!IsValidDraw(record)) {
      return Refused(DrawOf(j, drawCount) + " does not hold five distinct numbers from 1 to 35");
    }
    history.archive_.push_back(record);
  }
  // Compares the newest 208 draws, j = 664 to 871 when there are 872; j cannot start below 0, as
  // fewer than 208 were refused. The ring's numbers get no validity check of their own: being
  // equal to archive draws that passed it is enough.
  for (int j = drawCount - kRingSize; j < drawCount; ++j) {
    const int position = DrawHistory::RingPositionOf(j);
    if (history.ring_[static_cast<std::size_t>(position - 1)] != history.archive_[static_cast<std::size_t>(j)]) {
      return Refused("ring position " + to_string(position) + " does not hold the numbers of " + DrawOf(j, drawCount));
    }
  }
  return {std::move(history), {}};
}

}  // namespace tavimar::data
