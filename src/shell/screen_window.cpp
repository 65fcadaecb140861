#include "shell/screen_window.h"

#include <algorithm>
#include <cassert>

#include "resources/screen_font.h"
#include "shell/palette.h"
#include "shell/screen_geometry.h"

namespace tavimar::shell {
namespace {

const resources::MenuResource& MenuOf(const ScreenSpec& spec) {
  const resources::MenuResource* menu = resources::FindMenu(spec.menuName);
  assert(menu != nullptr);
  return *menu;
}

}  // namespace

ScreenWindow::ScreenWindow(int screen, ScreenWindow* owner)
    : spec_(ScreenSpecOf(screen)), owner_(owner), menu_(MenuOf(spec_)), surface_(MakeScreenSurface()) {}

bool ScreenWindow::SetMenuItemEnabled(int command, bool enabled) {
  if (!HasMenuItem(command)) return false;
  if (enabled) {
    grayed_.erase(command);
  } else {
    grayed_.insert(command);
  }
  return true;
}

const ButtonSpec* ScreenWindow::Button(int id) const {
  const auto found = std::ranges::find(spec_.buttons, id, &ButtonSpec::id);
  return found == spec_.buttons.end() ? nullptr : &*found;
}

const ButtonSpec* ScreenWindow::ButtonAt(gdi::Point point) const {
  const auto found = std::ranges::find_if(spec_.buttons, [&](const ButtonSpec& b) { return b.Rect().Contains(point.x, point.y); });
  return found == spec_.buttons.end() ? nullptr : &*found;
}

gdi::DeviceContext ScreenWindow::OpenDC() {
  drawn_ = true;
  return gdi::DeviceContext(surface_, resources::ScreenFont(), &texts_);
}

void ScreenWindow::Erase() {
  surface_.Fill(palette::LightGray);
  texts_.Clear();
  drawn_ = true;
}

void ScreenWindow::Invalidate(const gdi::Rect& area) {
  if (!pending_) {
    pending_ = PaintRequest{false, area};
  } else if (pending_->clip) {
    const gdi::Rect& old = *pending_->clip;
    pending_->clip = gdi::Rect{std::min(old.left, area.left), std::min(old.top, area.top),
                               std::max(old.right, area.right), std::max(old.bottom, area.bottom)};
  }
}

void ScreenWindow::InvalidateAll() { pending_ = PaintRequest{true, std::nullopt}; }

std::optional<ScreenWindow::PaintRequest> ScreenWindow::TakePaintRequest() { return std::exchange(pending_, std::nullopt); }

bool ScreenWindow::TakeDrawn() { return std::exchange(drawn_, false); }

}  // namespace tavimar::shell
