/*
 * Holds the context menu as one constant table, which the span hands out in menu order and the
 * lookup searches by command.
 */
#include "shell/doors/context_menu.h"

namespace tavimar::shell {
namespace {

using enum ContextCommand;

// The three flags are keyOnDataEntry, mainWindowOnly and groupStart, in that order; swapped ones
// still compile. Save Picture has false first, so KeyChooses rejects Ctrl+S on Enter New Data.
// Undo Last Save has an empty key, so KeyChooses is false for it on every screen, whatever its
// first flag says.
constexpr ContextMenuItem kItems[] = {
    {CopyPicture, "Copy Picture", "Ctrl+C", true, false, false,
     "copy the picture of the screen (below its menu bar, with its buttons) to the clipboard"},
    {SavePicture, "Save Picture As\u2026", "Ctrl+S", false, false, false,
     "save the picture of the screen as a PNG file (not on Enter New Data)"},
    {Print, "Print\u2026", "Ctrl+P", true, false, false,
     "print the screen's picture under its title and the date of the newest draw"},
    {ImportDraws, "Import Draws\u2026", "Ctrl+O", true, true, true,
     "on the main window, replace the draws with those of a CSV file, as a drop of the file does"},
    {ExportDraws, "Export Draws\u2026", "Ctrl+Shift+S", true, false, false,
     "write the draws to a CSV file, as --export does"},
    {Statistics, "Statistics\u2026", "F9", true, false, true,
     "open the statistics window: the figures of --report for the draws in use, and a check of a ticket"},
    {UndoLastSave, "Undo Last Save\u2026", "", true, true, true, ""},
};

}  // namespace

std::span<const ContextMenuItem> ContextMenuItems() { return kItems; }

const ContextMenuItem& ContextMenuItemOf(ContextCommand command) {
  for (const ContextMenuItem& item : kItems) {
    if (item.command == command) return item;
  }
  // A command added to the enum needs a row in kItems, or it gets Copy Picture's item here.
  return kItems[0];  // every command has its item
}

}  // namespace tavimar::shell
