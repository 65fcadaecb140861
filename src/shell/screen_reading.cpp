/*
 * Filters the visible texts by their start point alone, so a text that begins outside a pressable
 * cell and runs into it stays a label.
 */
#include "shell/screen_reading.h"

#include <algorithm>

namespace tavimar::shell {

std::vector<TextLog::Entry> LabelsOf(const TextLog& texts, std::span<const ScreenCell> cells) {
  std::vector<TextLog::Entry> labels = texts.Visible();
  std::erase_if(labels, [cells](const TextLog::Entry& label) {
    return std::ranges::any_of(cells, [&label](const ScreenCell& cell) {
      return cell.Pressable() && cell.extents.Contains(label.start.x, label.start.y);
    });
  });
  return labels;
}

}  // namespace tavimar::shell
