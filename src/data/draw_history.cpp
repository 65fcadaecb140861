/*
 * Holds every draw in an archive and the newest 208 again in a ring, and gives both back as the
 * bytes of a block. The draw count is not stored: it is worked out from the two header values, so
 * SetNewest is what makes a history longer. The methods that take in draws check them before they
 * write archive and ring.
 */
#include "data/draw_history.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tavimar::data {
namespace {

void RequireValidDraw(const DrawRecord& record) {
  if (!IsValidDraw(record)) throw std::invalid_argument("DrawHistory: not five distinct numbers from 1 to 35");
}

}  // namespace

const DrawRecord& DrawHistory::Archive(int drawIndex) const {
  if (drawIndex < 0 || drawIndex >= DrawCount()) throw std::out_of_range("DrawHistory::Archive: no such DrawIndex");
  return archive_[static_cast<std::size_t>(drawIndex)];
}

const DrawRecord& DrawHistory::Ring(int position) const {
  if (position < 1 || position > kRingSize) throw std::out_of_range("DrawHistory::Ring: position is not 1 to 208");
  return ring_[static_cast<std::size_t>(position - 1)];
}

std::vector<std::uint8_t> DrawHistory::ToBlock() const {
  const std::array<std::uint8_t, kArchiveOffset> head = BlockHead();
  const std::span<const std::uint8_t> archive = ArchiveBytes();
  std::vector<std::uint8_t> block(BlockSize(DrawCount()));
  std::copy(archive.begin(), archive.end(), std::copy(head.begin(), head.end(), block.begin()));
  return block;
}

std::array<std::uint8_t, kArchiveOffset> DrawHistory::BlockHead() const {
  std::array<std::uint8_t, kArchiveOffset> head{};
  head[0] = newestPosition_;
  head[1] = ringCycles_;
  std::copy(headerReserved_.begin(), headerReserved_.end(), head.begin() + 2);
  // Position 1 lands at bytes 5 to 9, right after the five header bytes, and position 208 at 1040
  // to 1044, just before the reserved byte.
  for (int p = 1; p <= kRingSize; ++p) {
    const DrawRecord& record = Ring(p);
    std::copy(record.numbers.begin(), record.numbers.end(),
              head.begin() + static_cast<std::ptrdiff_t>(kRecordBytes * static_cast<std::size_t>(p)));
  }
  head[kRingReservedOffset] = ringReserved_;
  return head;
}

std::span<const std::uint8_t> DrawHistory::ArchiveBytes() const {
  // A DrawRecord is its five numbers and nothing else, so the archive's draws lie in memory as
  // they lie in the block.
  static_assert(sizeof(DrawRecord) == kRecordBytes && std::is_standard_layout_v<DrawRecord>);
  // The view points into archive_, so an Append that makes the vector move its storage leaves it
  // dangling.
  return {reinterpret_cast<const std::uint8_t*>(archive_.data()), archive_.size() * kRecordBytes};
}

void DrawHistory::Change(int drawIndex, const DrawRecord& record) {
  if (drawIndex < DrawCount() - kRingSize || drawIndex >= DrawCount()) {
    throw std::out_of_range("DrawHistory::Change: the draw is not in the ring");
  }
  RequireValidDraw(record);
  archive_[static_cast<std::size_t>(drawIndex)] = record;
  ring_[static_cast<std::size_t>(RingPositionOf(drawIndex) - 1)] = record;
}

void DrawHistory::Append(const DrawRecord& record) {
  if (DrawCount() >= kMaxDrawCount) throw std::logic_error("DrawHistory::Append: the history is full");
  RequireValidDraw(record);
  // Taken before SetNewest, which raises DrawCount. With 208 draws the new index is 208, whose
  // ring position is 1, so it overwrites draw 0 there.
  const int drawIndex = DrawCount();
  archive_.push_back(record);
  SetNewest(drawIndex);
  ring_[static_cast<std::size_t>(newestPosition_ - 1)] = record;
}

DrawHistory DrawHistory::Replacing(const DrawHistory& replaced, std::vector<DrawRecord> draws) {
  if (draws.size() < std::size_t{kRingSize} || draws.size() > std::size_t{kMaxDrawCount}) {
    throw std::invalid_argument("DrawHistory::Replacing: not 208 to 32767 draws");
  }
  std::ranges::for_each(draws, RequireValidDraw);
  DrawHistory history;
  history.headerReserved_ = replaced.headerReserved_;
  history.ringReserved_ = replaced.ringReserved_;
  const int drawCount = static_cast<int>(draws.size());
  history.SetNewest(drawCount - 1);
  // The last 208 draws fill each ring position once. This has to come before the move below, which
  // takes the draws away.
  for (int j = drawCount - kRingSize; j < drawCount; ++j) {
    history.ring_[static_cast<std::size_t>(RingPositionOf(j) - 1)] = draws[static_cast<std::size_t>(j)];
  }
  history.archive_ = std::move(draws);
  return history;
}

void DrawHistory::SetNewest(int drawIndex) {
  // For draw 871 the position is 871 mod 208 + 1 = 40 and the cycles are 4, so DrawCount gives 4 *
  // 208 + 40 = 872. The highest index, 32766, gives 111 and 157, which still fit in a byte each.
  newestPosition_ = static_cast<std::uint8_t>(RingPositionOf(drawIndex));
  ringCycles_ = static_cast<std::uint8_t>(drawIndex / kRingSize);
}

}  // namespace tavimar::data
