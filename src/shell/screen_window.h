#pragma once

#include <optional>
#include <set>

#include "gdi/device_context.h"
#include "gdi/surface.h"
#include "resources/menus.h"
#include "shell/screen_table.h"
#include "shell/text_log.h"

namespace tavimar::shell {

// One window of the program as the shell sees it: which screen it is, who owns it, its menu bar
// with the grayed items, its buttons and the surface of its client area with the texts on it.
// The platform shows it; the shell decides everything else.
class ScreenWindow {
 public:
  ScreenWindow(ViewState view, ScreenWindow* owner);
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  ViewState Screen() const { return definition_.view; }
  const ScreenDefinition& Definition() const { return definition_; }
  ScreenWindow* Owner() const { return owner_; }

  const resources::MenuResource& Menu() const { return menu_; }
  bool HasMenuItem(int command) const { return resources::MenuHasCommand(menu_, command); }
  bool MenuItemEnabled(int command) const { return HasMenuItem(command) && !grayed_.contains(command); }
  // Returns whether the menu has the item; a menu without it is unaffected.
  bool SetMenuItemEnabled(int command, bool enabled);

  const ButtonDefinition* Button(int id) const;
  // The button whose rectangle holds the point, if any.
  const ButtonDefinition* ButtonAt(gdi::Point point) const;

  const gdi::Surface& Surface() const { return surface_; }
  const TextLog& Texts() const { return texts_; }
  // A device context for drawing into the surface, within `clip` if one is given; what it draws is
  // shown when the current event is over.
  gdi::DeviceContext OpenDC(const std::optional<gdi::Rect>& clip = std::nullopt);
  void Erase();

  // The picture a window holds (only the main window does).
  void SetPicture(gdi::Surface picture) { picture_.emplace(std::move(picture)); }
  const std::optional<gdi::Surface>& Picture() const { return picture_; }

  // Repainting: an area to be painted again without erasing, or the whole window after erasing it.
  void Invalidate(const gdi::Rect& area);
  void InvalidateAll();
  struct PaintRequest {
    bool erase;
    std::optional<gdi::Rect> clip;  // none: the whole client area
  };
  std::optional<PaintRequest> TakePaintRequest();
  bool TakeDrawn();

 private:
  const ScreenDefinition& definition_;
  ScreenWindow* owner_;
  const resources::MenuResource& menu_;
  std::set<int> grayed_;
  gdi::Surface surface_;
  TextLog texts_;
  std::optional<gdi::Surface> picture_;
  std::optional<PaintRequest> pending_;
  bool drawn_ = false;
};

}  // namespace tavimar::shell
