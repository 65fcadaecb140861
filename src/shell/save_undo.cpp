#include "shell/save_undo.h"

#include "data/draw_csv.h"

namespace tavimar::shell {

// A history holds 208 draws at least: never one draw.
std::string UndoSaveQuestion(int backupDraws, int currentDraws, std::string_view backupName) {
  return "Go back to the " + data::CountText(backupDraws) + " draws kept before the last save? The " +
         data::CountText(currentDraws) + " draws in use now are kept as " + std::string(backupName) + ".";
}

std::string NotUndoneText(std::string_view why) { return "Nothing undone: " + std::string(why) + "."; }

}  // namespace tavimar::shell
