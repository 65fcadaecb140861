#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tavimar::resources {

// An item sends its command; a popup (command 0) holds further entries.
struct MenuEntry {
  std::string_view caption;
  int command = 0;
  std::vector<MenuEntry> entries;

  bool IsPopup() const { return command == 0; }
};

// A menu bar: popups from left to right. The last popup, "Help", stands at the right end.
struct MenuResource {
  std::string_view name;
  std::vector<MenuEntry> popups;
};

// The menu resource of that name, matched without regard to case (so "menu_2" finds MENU_2),
// or null.
const MenuResource* FindMenu(std::string_view name);

// Every menu resource.
std::span<const MenuResource> AllMenus();

// Whether an item with that command stands anywhere in the menu.
bool MenuHasCommand(const MenuResource& menu, int command);

}  // namespace tavimar::resources
