/*
 * Stores pixels as one-byte indices into a colour table for as long as 256 colours suffice, then
 * as 32-bit pixels until the next Fill. Set, FillRect and Paste get their index from IndexOf,
 * which falls back on FindIndex when neither of the last two colours matches. A full table is
 * first compacted and, if that frees no entry, given up, so a caller must test Indexed() again
 * after asking for an index.
 */
#include "gdi/surface.h"

#include <algorithm>
#include <array>

namespace tavimar::gdi {

// Each row's length is rounded up to a multiple of 4: width 5 gives a stride of 8. Every index
// starts at 0, the fill colour's entry.
Surface::Surface(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      stride_((width + 3) / 4 * 4),
      indices_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0),
      colours_{fill} {}

void Surface::Fill(Colour colour) {
  // One colour is all there is now: indexed again.
  pixels_ = {};
  colours_.assign(1, colour);
  // IndexOf reads the table at both of these unchecked, so they must not outlive the old table.
  last_ = previous_ = 0;
  indices_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
}

void Surface::FillRect(const Rect& area, Colour colour) {
  const Rect r = area.Intersect(Bounds());
  if (r.Empty()) return;
  const std::uint8_t index = Indexed() ? IndexOf(colour) : 0;  // which may end the indexing
  const int width = r.right - r.left;
  if (Indexed()) {
    for (int y = r.top; y < r.bottom; ++y) std::fill_n(indices_.data() + Index(r.left, y), width, index);
  } else {
    for (int y = r.top; y < r.bottom; ++y) std::fill_n(pixels_.data() + Index(r.left, y), width, colour.Pixel());
  }
}

void Surface::Paste(const Surface& source, int x, int y, const Rect& area) {
  // Two indexed surfaces whose colours fit one table: each of the source's indices is looked up
  // once, where a pixel first needs it, so that the colours come into the table in the order that
  // setting pixel after pixel gives them.
  if (Indexed() && source.Indexed() && colours_.size() + source.colours_.size() <= kMostIndexedColours) {
    std::array<std::int16_t, kMostIndexedColours> mapped;
    mapped.fill(-1);
    for (int ty = area.top; ty < area.bottom; ++ty) {
      const std::uint8_t* from = source.indices_.data() + source.Index(area.left - x, ty - y);
      std::uint8_t* to = indices_.data() + Index(area.left, ty);
      for (int tx = area.left; tx < area.right; ++tx, ++from, ++to) {
        if (mapped[*from] < 0) mapped[*from] = IndexOf(source.colours_[*from]);
        *to = static_cast<std::uint8_t>(mapped[*from]);
      }
    }
    return;
  }
  for (int ty = area.top; ty < area.bottom; ++ty) {
    for (int tx = area.left; tx < area.right; ++tx) Set(tx, ty, source.At(tx - x, ty - y));
  }
}

bool operator==(const Surface& a, const Surface& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y) {
    for (int x = 0; x < a.width_; ++x) {
      // Colours are compared, not indices, since equal pictures may have their tables in different
      // orders.
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

std::uint8_t Surface::FindIndex(Colour colour) {
  auto found = std::ranges::find(colours_, colour);
  if (found == colours_.end()) {
    if (colours_.size() == kMostIndexedColours) Compact();
    if (colours_.size() == kMostIndexedColours) {
      WidenPixels();
      return 0;
    }
    colours_.push_back(colour);
    // Compact and push_back both invalidate the earlier iterator, so it is taken afresh.
    found = colours_.end() - 1;
  }
  previous_ = last_;
  last_ = static_cast<std::uint8_t>(found - colours_.begin());
  return last_;
}

void Surface::Compact() {
  std::array<bool, kMostIndexedColours> used{};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) used[indices_[Index(x, y)]] = true;
  }
  std::array<std::uint8_t, kMostIndexedColours> moved{};
  std::vector<Colour> kept;
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    if (!used[i]) continue;
    moved[i] = static_cast<std::uint8_t>(kept.size());
    kept.push_back(colours_[i]);
  }
  // With colours A, B, C and B unused, C's pixels go from 2 to 1. Padding bytes stay 0.
  for (std::uint8_t& index : indices_) index = moved[index];
  colours_ = std::move(kept);
  last_ = previous_ = 0;
}

void Surface::WidenPixels() {
  // Pixels keep the stride and padding of the indices, so Index() serves both forms.
  pixels_.resize(indices_.size());
  std::ranges::transform(indices_, pixels_.begin(), [this](std::uint8_t index) { return colours_[index].Pixel(); });
  indices_ = {};
  colours_ = {};
}

}  // namespace tavimar::gdi
