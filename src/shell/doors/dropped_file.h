#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/csv/draw_import.h"
#include "data/draw_history.h"

namespace tavimar::shell {

// What a file of draws brought to the main window comes to before anything changes (a drop of
// it, Import Draws…, a file handed over by a copy that starts): a message that it is not taken or
// changes nothing, or the question whose yes makes its draws the history (ApplyImport).
struct DroppedFile {
  enum class Kind {
    Refused,   // it cannot be read or is not sound: `text` says its first fault
    Same,      // it holds no draw the history in use lacks
    Question,  // `text` asks, and `replacement` is what a yes keeps
  };
  Kind kind;
  std::string text;  // a message, or the question (which stands as it is)
  std::optional<data::DrawHistory> replacement;
};

// `read` is the file as it was read, `fileName` its name as the user knows it, `current` the
// history in use, `dataFile` the draw-history file whose backup the question speaks of.
DroppedFile AnswerToFile(const data::DrawHistory& current, data::ImportFile read, std::string_view fileName,
                         const std::string& dataFile);

}  // namespace tavimar::shell
