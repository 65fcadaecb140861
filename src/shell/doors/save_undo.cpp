/*
 * Words the question before the last save is undone, the reason when nothing was undone, and the
 * sentence about the backup that questions before a save share. That sentence brings its own
 * leading blank or is empty, so callers append it straight after their question mark.
 */
#include "shell/doors/save_undo.h"

#include "data/csv/draw_csv.h"

namespace tavimar::shell {

// A history holds 208 draws at least: never one draw.
std::string UndoSaveQuestion(int backupDraws, int currentDraws, std::string_view backupName, data::NextBackup next) {
  return "Go back to the " + data::CountText(backupDraws) + " draws kept before the last save?" +
         BackupText(next, "The " + data::CountText(currentDraws) + " draws in use now are", backupName);
}

std::string NotUndoneText(std::string_view why) { return "nothing undone: " + std::string(why); }

std::string BackupText(data::NextBackup next, std::string_view inUse, std::string_view backupName) {
  switch (next) {
    case data::NextBackup::OfCurrent:
      // `inUse` brings its verb, so that a plural subject can say "are" and a single one "is".
      return " " + std::string(inUse) + " kept as " + std::string(backupName) + ".";
    case data::NextBackup::OlderStays:
      return " " + std::string(backupName) + " keeps the older history it holds.";
    case data::NextBackup::None:
      break;
  }
  return {};
}

}  // namespace tavimar::shell
