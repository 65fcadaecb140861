/*
 * Hands TextOut the view's own length, so the text needs no terminating null.
 */
#include "analyses/screen_text.h"

namespace tavimar::analyses {

void WriteText(gdi::DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

}  // namespace tavimar::analyses
