/*
 * Judges a file of draws against the history in use and returns a refusal, a notice or a question;
 * the current history is only read.
 */
#include "shell/doors/dropped_file.h"

#include <utility>

#include "data/store_file.h"
#include "shell/doors/history_import.h"

namespace tavimar::shell {

DroppedFile AnswerToFile(const data::DrawHistory& current, data::ImportFile read, std::string_view fileName,
                         const std::string& dataFile) {
  using enum DroppedFile::Kind;
  // Tested before the parsed draws are moved into the check, so a read error is reported first.
  if (!read.error.empty()) return {Refused, NotImportedText(read.error), std::nullopt};
  data::ImportCheck check = data::CheckImport(current, std::move(read.parsed));
  if (!check.error.empty()) return {Refused, RefusedFileText(fileName, check.error), std::nullopt};
  if (check.same) return {Same, SameHistoryText(check, fileName), std::nullopt};
  const std::string backup = data::BackupPathOf(dataFile);
  // The question names the backup without its folder: "a/b.csv" gives "b.csv". With no slash, npos
  // + 1 wraps to 0 and the whole name stays.
  std::string question =
      ImportQuestion(check, current.DrawCount(), fileName,
                     std::string_view(backup).substr(backup.find_last_of('/') + 1), data::NextBackupOf(dataFile));
  return {Question, std::move(question), std::move(check.replacement)};
}

}  // namespace tavimar::shell
