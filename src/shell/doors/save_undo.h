#pragma once

#include <string>
#include <string_view>

#include "data/store_file.h"

namespace tavimar::shell {

// What the user is told around "Undo Last Save", which puts back the draw-history file that the
// last save kept as its backup: the question first (which says, as BackupText, what the undo's
// save does with the backup), and why nothing was undone.
std::string UndoSaveQuestion(int backupDraws, int currentDraws, std::string_view backupName, data::NextBackup next);
std::string NotUndoneText(std::string_view why);

// What a question before a save says of the backup, `backupName`: that the history in use
// (`inUse`, as the question names it, with its verb: "The current history is") is kept there, or
// that the older one there stays; or nothing where no backup is kept. Starts with a blank.
std::string BackupText(data::NextBackup next, std::string_view inUse, std::string_view backupName);

}  // namespace tavimar::shell
