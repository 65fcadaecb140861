#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

#include "data/draw_history.h"
#include "data/draw_record.h"

namespace tavimar::data {

inline constexpr int kRecentCount = kRingSize;      // entries 1..208: the last 208 draws
inline constexpr int kOpenSlot = kRecentCount + 1;  // entry 209: the next draw, not drawn yet

// The working table of the last 208 draws, oldest first, and the open slot after them.
class RecentDraws {
 public:
  // entry 1 .. 209; std::out_of_range otherwise.
  const DrawRecord& operator[](int entry) const {
    if (entry < 1 || entry > kOpenSlot) throw std::out_of_range("RecentDraws: entry is not 1 to 209");
    return entries_[static_cast<std::size_t>(entry)];
  }
  void ClearOpenSlot() { entries_[kOpenSlot] = DrawRecord{}; }

  // Copies the ring into entries 1..208, starting after the newest draw so that the oldest comes
  // first, and returns the DrawCount read from the header.
  friend int FillRecentDraws(const DrawHistory& history, RecentDraws& recent);

 private:
  std::array<DrawRecord, kOpenSlot + 1> entries_{};  // index 0 unused
};

int FillRecentDraws(const DrawHistory& history, RecentDraws& recent);

}  // namespace tavimar::data
