/*
 * Keeps what one window shows and what it still has to paint. Drawing goes through contexts from
 * OpenDC into the surface and the text log, while invalidations gather in a single pending
 * request. The two Take methods hand over the request and the drawn mark and reset them, so each
 * is reported once.
 */
#include "shell/screen_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "resources/screen_font.h"
#include "shell/palette.h"
#include "shell/screen_geometry.h"

namespace tavimar::shell {
namespace {

const resources::MenuResource& MenuOf(const ScreenDefinition& definition) {
  const resources::MenuResource* menu = resources::FindMenu(definition.menuName);
  if (menu == nullptr) throw std::logic_error("no menu resource is named " + std::string(definition.menuName));
  return *menu;
}

}  // namespace

// Members are initialized in the order of their declarations: menu_ needs definition_, and texts_
// needs surface_, so those declarations must keep their order.
ScreenWindow::ScreenWindow(ViewState view, ScreenWindow* owner)
    : definition_(ScreenDefinitionOf(view)),
      owner_(owner),
      menu_(MenuOf(definition_)),
      surface_(MakeScreenSurface()),
      texts_(surface_, resources::ScreenFont()) {}

bool ScreenWindow::SetMenuItemEnabled(int command, bool enabled) {
  if (!HasMenuItem(command)) return false;
  if (enabled) {
    grayed_.erase(command);
  } else {
    grayed_.insert(command);
  }
  return true;
}

const ButtonDefinition* ScreenWindow::Button(int id) const {
  const auto found = std::ranges::find(definition_.buttons, id, &ButtonDefinition::id);
  return found == definition_.buttons.end() ? nullptr : &*found;
}

const ButtonDefinition* ScreenWindow::ButtonAt(gdi::Point point) const {
  const auto found = std::ranges::find_if(
      definition_.buttons, [&](const ButtonDefinition& b) { return b.Rect().Contains(point.x, point.y); });
  return found == definition_.buttons.end() ? nullptr : &*found;
}

gdi::DeviceContext ScreenWindow::OpenDC(const std::optional<gdi::Rect>& clip) {
  drawn_ = true;
  const gdi::BitmapFont& font = resources::ScreenFont();
  return clip ? gdi::DeviceContext(surface_, font, &texts_, *clip) : gdi::DeviceContext(surface_, font, &texts_);
}

void ScreenWindow::Erase() {
  surface_.Fill(palette::LightGray);
  // The log is emptied with the pixels, or Texts() would still report texts that were wiped out.
  texts_.Clear();
  drawn_ = true;
}

void ScreenWindow::Invalidate(const gdi::Rect& area) {
  if (!pending_) {
    // Areas merge into the smallest rectangle around both: {3, 3, 10, 10} and {20, 5, 30, 40} give
    // {3, 3, 30, 40}. A request without a clip already covers the whole window and stays as it is,
    // with its erase.
    pending_ = PaintRequest{false, area};
  } else if (pending_->clip) {
    const gdi::Rect& old = *pending_->clip;
    pending_->clip = gdi::Rect{std::min(old.left, area.left), std::min(old.top, area.top),
                               std::max(old.right, area.right), std::max(old.bottom, area.bottom)};
  }
}

void ScreenWindow::InvalidateAll() { pending_ = PaintRequest{true, std::nullopt}; }

std::optional<ScreenWindow::PaintRequest> ScreenWindow::TakePaintRequest() {
  // The request is cleared before the caller paints, so an Invalidate made during that paint
  // starts a new one.
  return std::exchange(pending_, std::nullopt);
}

bool ScreenWindow::TakeDrawn() { return std::exchange(drawn_, false); }

}  // namespace tavimar::shell
