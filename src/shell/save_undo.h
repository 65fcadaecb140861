#pragma once

#include <string>
#include <string_view>

namespace tavimar::shell {

// What the user is told around "Undo Last Save", which puts back the draw-history file that the
// last save kept as its backup: the question first, and why nothing was undone.
std::string UndoSaveQuestion(int backupDraws, int currentDraws, std::string_view backupName);
std::string NotUndoneText(std::string_view why);

}  // namespace tavimar::shell
