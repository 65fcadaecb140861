#include "data/draw_history.h"

#include <algorithm>
#include <cassert>

namespace tavimar::data {
namespace {

DrawRecord ReadRecord(std::span<const std::uint8_t> block, std::size_t offset) {
  DrawRecord record;
  std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset), kRecordBytes, record.numbers.begin());
  return record;
}

void WriteRecord(std::vector<std::uint8_t>& block, std::size_t offset, const DrawRecord& record) {
  std::copy(record.numbers.begin(), record.numbers.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace

DrawHistory DrawHistory::FromBlock(std::span<const std::uint8_t> block) {
  DrawHistory history;
  history.newestPosition_ = block[0];
  history.ringCycles_ = block[1];
  std::copy_n(block.begin() + 2, history.headerReserved_.size(), history.headerReserved_.begin());
  for (int p = 1; p <= kRingSize; ++p) {
    history.ring_[static_cast<std::size_t>(p - 1)] = ReadRecord(block, kRecordBytes * static_cast<std::size_t>(p));
  }
  history.ringReserved_ = block[kRingReservedOffset];
  const int drawCount = history.DrawCount();
  assert(block.size() >= BlockSize(drawCount));
  history.archive_.reserve(static_cast<std::size_t>(drawCount));
  for (int j = 0; j < drawCount; ++j) {
    history.archive_.push_back(ReadRecord(block, kArchiveOffset + kRecordBytes * static_cast<std::size_t>(j)));
  }
  return history;
}

std::vector<std::uint8_t> DrawHistory::ToBlock() const {
  std::vector<std::uint8_t> block(BlockSize(DrawCount()));
  block[0] = newestPosition_;
  block[1] = ringCycles_;
  std::copy(headerReserved_.begin(), headerReserved_.end(), block.begin() + 2);
  for (int p = 1; p <= kRingSize; ++p) WriteRecord(block, kRecordBytes * static_cast<std::size_t>(p), Ring(p));
  block[kRingReservedOffset] = ringReserved_;
  for (std::size_t j = 0; j < archive_.size(); ++j) WriteRecord(block, kArchiveOffset + kRecordBytes * j, archive_[j]);
  return block;
}

void DrawHistory::Change(int drawIndex, const DrawRecord& record) {
  assert(drawIndex >= DrawCount() - kRingSize && drawIndex < DrawCount());
  archive_[static_cast<std::size_t>(drawIndex)] = record;
  ring_[static_cast<std::size_t>(RingPositionOf(drawIndex) - 1)] = record;
}

void DrawHistory::Append(const DrawRecord& record) {
  assert(DrawCount() < kMaxDrawCount);
  const int drawIndex = DrawCount();
  archive_.push_back(record);
  newestPosition_ = static_cast<std::uint8_t>(RingPositionOf(drawIndex));
  ringCycles_ = static_cast<std::uint8_t>(drawIndex / kRingSize);
  ring_[static_cast<std::size_t>(newestPosition_ - 1)] = record;
}

}  // namespace tavimar::data
