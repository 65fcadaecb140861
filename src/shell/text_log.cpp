#include "shell/text_log.h"

#include <algorithm>

namespace tavimar::shell {

void TextLog::TextDrawn(gdi::Point start, std::string_view shown, gdi::Colour colour) {
  entries_[{start.y, start.x}] = Entry{start, colour, std::string(shown)};
}

void TextLog::AreaFilled(const gdi::Rect& area) {
  std::erase_if(entries_, [&](const auto& item) {
    const gdi::Point start = item.second.start;
    return area.Contains(start.x, start.y + 8);
  });
}

std::vector<TextLog::Entry> TextLog::Visible() const {
  std::vector<Entry> visible;
  for (const auto& [key, entry] : entries_) {
    if (entry.text.find_first_not_of(' ') != std::string::npos) visible.push_back(entry);
  }
  return visible;
}

}  // namespace tavimar::shell
