#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/draw_history.h"
#include "shell/app_state.h"

namespace tavimar::shell {

// What the user is told: "imported 1 204 draws (332 more than before)"; that nothing was imported
// and why, or for the fault of a file; that a file holds the history in use already; and the
// question before a dropped file replaces the history.
std::string ImportedText(int drawCount, int before);
std::string NotImportedText(std::string_view why);
std::string RefusedFileText(std::string_view fileName, std::string_view fault);
std::string SameHistoryText(std::string_view fileName, int drawCount);
std::string ReplaceQuestion(int before, int after, std::string_view fileName, std::string_view backupName);

// Makes `replacement` the history in use: kept first where the history is kept (state's
// HistorySaver), then shown by every screen. When it cannot be kept, why, and nothing changes.
std::optional<std::string> ApplyImport(AppState& state, data::DrawHistory replacement);

}  // namespace tavimar::shell
