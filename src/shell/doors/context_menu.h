#pragma once

#include <span>
#include <string_view>

#include "shell/view_state.h"

namespace tavimar::shell {

// The context menu of every screen, beside the screens' own menus: what a right click on a
// client area, the Menu key or Shift+F10 opens. The windows build it from this table, --help
// lists its keys from it.
enum class ContextCommand { CopyPicture, SavePicture, Print, ImportDraws, ExportDraws, Statistics, UndoLastSave };

struct ContextMenuItem {
  ContextCommand command;
  std::string_view caption;  // "Copy Picture"
  std::string_view key;      // in the portable key names, "Ctrl+C"; empty for none
  bool keyOnDataEntry;       // false: on Enter New Data the key is left to the numbers
  bool mainWindowOnly;       // grayed on every other screen
  bool groupStart;           // a separator above it
  std::string_view text;     // what the key does, as --help says it
};

// In the order of the menu.
std::span<const ContextMenuItem> ContextMenuItems();

const ContextMenuItem& ContextMenuItemOf(ContextCommand command);

// Whether the item's key chooses it on `screen`.
constexpr bool KeyChooses(const ContextMenuItem& item, ViewState screen) {
  return !item.key.empty() && (item.keyOnDataEntry || screen != ViewState::EnterNewData);
}

// The keys that open the menu, and what it offers, as --help says it.
inline constexpr std::string_view kContextMenuKeys = "Menu, Shift+F10";
inline constexpr std::string_view kContextMenuText =
    "open the context menu of the screen on top (as a right click on it does): copy, save or print its picture, "
    "import or export the draws, the statistics, undo the last save";

}  // namespace tavimar::shell
