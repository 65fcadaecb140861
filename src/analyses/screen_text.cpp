#include "analyses/screen_text.h"

namespace tavimar::analyses {

std::string NumberField(int value, int width) {
  std::string digits = std::to_string(value);
  const auto size = static_cast<int>(digits.size());
  return size >= width ? digits : std::string(static_cast<std::size_t>(width - size), ' ') + digits;
}

void WriteText(gdi::DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

}  // namespace tavimar::analyses
