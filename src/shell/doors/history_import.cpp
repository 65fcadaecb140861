/*
 * Words the messages and questions around importing and exporting draws, and puts an imported
 * history in use. Most of the texts about an import take the check and word it in one of two ways,
 * by check.adds: draws added after the last one in use, or a whole history replaced. ApplyImport
 * alone changes the state; `before` has to be counted ahead of it, as afterwards the store holds
 * the replacement.
 */
#include "shell/doors/history_import.h"

#include <utility>

#include "data/csv/draw_csv.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"
#include "data/files/file_writer.h"
#include "shell/doors/save_undo.h"

namespace tavimar::shell {
namespace {

std::string Draws(int count) { return data::CountText(count) + (count == 1 ? " draw" : " draws"); }

// "Monday August 4, 1997 to Friday August 29, 1997", or one date for one draw.
std::string Dates(int first, int last) {
  // Both ends are draw numbers counted from 0, and `last` is included.
  return first == last ? data::DrawLongDate(first) : data::DrawLongDate(first) + " to " + data::DrawLongDate(last);
}

// What a file without draw numbers or dates is taken for.
std::string CalendarDates(const data::ImportCheck& check) {
  // Empty when the calendar gave no dates, so that callers can append the result as it is.
  if (!check.datedByCalendar) return {};
  return ", dated by the draw calendar: " + Dates(0, check.replacement->DrawCount() - 1);
}

}  // namespace

std::string ImportedText(const data::ImportCheck& check, int before) {
  const int after = check.replacement->DrawCount();
  // For an addition the replacement holds the old draws and the new ones: with 872 before and 892
  // after, 20 were added after draw 871, the last old one.
  if (check.adds)
    return "added " + Draws(after - before) + " after " + data::DrawLongDate(before - 1) + ": " + Draws(after);
  const int more = after - before;
  // The sign picks the words and is then dropped: 872 draws after 1204 give -332, told as 332
  // fewer.
  const std::string change = more > 0   ? data::CountText(more) + " more than before"
                             : more < 0 ? data::CountText(-more) + " fewer than before"
                                        : "as many as before";
  return "imported " + Draws(after) + " (" + change + ")" + CalendarDates(check);
}

std::string ImportQuestion(const data::ImportCheck& check, int before, std::string_view fileName,
                           std::string_view backupName, data::NextBackup next) {
  const int after = check.replacement->DrawCount();
  // Either empty or a sentence with its own leading blank, so it follows the question mark
  // directly.
  const std::string kept = BackupText(next, "The current history is", backupName);
  if (check.adds) {
    // The new draws are numbered from `before` to `after` - 1, here 872 to 891.
    return "Add " + Draws(after - before) + " from " + std::string(fileName) + " after " +
           data::DrawLongDate(before - 1) + ", the newest of the " + Draws(before) +
           " in use: " + Dates(before, after - 1) + "?" + kept;
  }
  return "Replace the " + Draws(before) + " with the " + Draws(after) + " of " + std::string(fileName) +
         CalendarDates(check) + "?" + kept;
}

std::string SameHistoryText(const data::ImportCheck& check, std::string_view fileName) {
  // The verb agrees with the count of draws in the file, which needs no replacement to be there.
  const std::string are = check.fileDraws == 1 ? " is" : " are";
  return NotImportedText("the " + Draws(check.fileDraws) + " of " + std::string(fileName) + are +
                         (check.adds ? " in the history in use already" : " the history in use already"));
}

std::string NotImportedText(std::string_view why) { return "nothing imported: " + std::string(why); }

std::string RefusedFileText(std::string_view fileName, std::string_view fault) {
  return "nothing imported from " + std::string(fileName) + ": " + std::string(fault);
}

std::string ExportRefusal(const std::string& destination, const std::string& dataFile) {
  // The standard stream is ruled out first, so that its name is not looked up as a file.
  if (destination == data::kStandardStream || !data::WriteLandsOn(destination, dataFile)) return {};
  return "nothing exported: " + destination + " is the draw-history file in use";
}

std::optional<std::string> ApplyImport(AppState& state, data::DrawHistory replacement) {
  if (state.historySaver != nullptr) {
    const data::WriteOutcome kept = state.historySaver->Save(replacement);
    // Leaving here keeps state.store untouched. Without a saver the new history is put in the
    // store only.
    if (!kept.written) return kept.reason;
  }
  state.store = data::DrawStore(std::move(replacement));
  return std::nullopt;
}

}  // namespace tavimar::shell
