#pragma once

#include <array>
#include <functional>

#include "gdi/device_context.h"
#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_table.h"

namespace tavimar::shell {

class ScreenWindow;

struct PaintContext {
  gdi::DeviceContext& dc;
  AppState& state;
  ScreenWindow& window;
};

// What sets one screen apart from the others: what its opener sets besides the ViewState, its
// paint routine, and the messages it handles itself before the shared table is asked.
struct ScreenVariant {
  std::function<void(AppState&)> open;
  std::function<void(PaintContext&)> paint;
  HandlerTable extra;
};

// The variant of every screen, 0 (the main window) to 13. A screen without a paint routine shows
// its background only.
class ScreenCatalog {
 public:
  ScreenVariant& operator[](int screen) { return variants_[static_cast<std::size_t>(screen)]; }
  const ScreenVariant& operator[](int screen) const { return variants_[static_cast<std::size_t>(screen)]; }

 private:
  std::array<ScreenVariant, kScreenCount> variants_;
};

}  // namespace tavimar::shell
