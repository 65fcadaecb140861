#include "shell/text_log.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace tavimar::shell {

void TextLog::TextDrawn(const gdi::Rect& cells, std::string_view shown, gdi::Colour colour) {
  AreaFilled(cells);
  const gdi::Point start{cells.left, cells.top};
  entries_[{start.y, start.x}] = Entry{start, colour, std::string(shown)};
}

void TextLog::AreaFilled(const gdi::Rect& area) {
  // Only the texts whose middle row lies in the area's rows can be covered.
  constexpr int kMiddle = 8;
  constexpr int kAnyX = std::numeric_limits<int>::min();
  const auto last = entries_.lower_bound({area.bottom - kMiddle, kAnyX});
  for (auto item = entries_.lower_bound({area.top - kMiddle, kAnyX}); item != last;) {
    const gdi::Point start = item->second.start;
    item = area.Contains(start.x, start.y + kMiddle) ? entries_.erase(item) : std::next(item);
  }
}

std::vector<TextLog::Entry> TextLog::Visible() const {
  std::vector<Entry> visible;
  for (const auto& [key, entry] : entries_) {
    if (entry.text.find_first_not_of(' ') != std::string::npos) visible.push_back(entry);
  }
  return visible;
}

}  // namespace tavimar::shell
