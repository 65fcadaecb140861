#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/csv/draw_import.h"
#include "data/draw_history.h"
#include "data/store_file.h"
#include "shell/app_state.h"

namespace tavimar::shell {

// What the user is told of an import that `check` allows, with `before` draws in use: what it
// did ("imported 1 204 draws (332 more than before)", "added 20 draws after Friday August 1,
// 1997: 892 draws"), and the question before a dropped file is taken (with what the save does
// with the backup, `backupName`, as BackupText); that the file changes nothing; that nothing was
// imported and why, or for the fault of a file.
std::string ImportedText(const data::ImportCheck& check, int before);
std::string ImportQuestion(const data::ImportCheck& check, int before, std::string_view fileName,
                           std::string_view backupName, data::NextBackup next);
std::string SameHistoryText(const data::ImportCheck& check, std::string_view fileName);
std::string NotImportedText(std::string_view why);
std::string RefusedFileText(std::string_view fileName, std::string_view fault);

// Why the draws may not be exported to `destination`: it is the draw-history file in use, by any
// name or link (an export would replace the draws with text); empty when they may.
std::string ExportRefusal(const std::string& destination, const std::string& dataFile);

// Makes `replacement` the history in use: kept first where the history is kept (state's
// HistorySaver), then shown by every screen. When it cannot be kept, why, and nothing changes.
std::optional<std::string> ApplyImport(AppState& state, data::DrawHistory replacement);

}  // namespace tavimar::shell
