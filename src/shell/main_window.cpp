/*
 * Registers the main window's paint, which copies the window's picture to a fixed place, or draws
 * nothing without one.
 */
#include "shell/main_window.h"

#include "shell/screen_window.h"

namespace tavimar::shell {

void PaintMainWindow(PaintContext& context) {
  if (const auto& picture = context.window.Picture()) context.dc.BitBlt(kMainPictureAt.x, kMainPictureAt.y, *picture);
}

void AddMainWindow(ScreenCatalog& catalog) { catalog[ViewState::MainWindow].paint = PaintMainWindow; }

}  // namespace tavimar::shell
