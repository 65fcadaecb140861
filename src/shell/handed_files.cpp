/*
 * Decides whether a file handed over is asked about, kept or refused, with one question and one
 * kept file at most. Offer fills these two places; Next moves the kept file into the question,
 * which it can do only once Answered has cleared asking_.
 */
#include "shell/handed_files.h"

#include <utility>

namespace tavimar::shell {

HandedFiles::Outcome HandedFiles::Offer(std::string path, bool mainWindowFree) {
  // A file that waits keeps its turn: a new one is not asked about ahead of it, even when the
  // window is free.
  if (!asking_ && !waiting_ && mainWindowFree) {
    asking_ = true;
    return Outcome::Asked;
  }
  if (waiting_) return Outcome::Refused;
  waiting_ = std::move(path);
  return Outcome::Waiting;
}

std::optional<std::string> HandedFiles::Next(bool mainWindowFree) {
  if (asking_ || !waiting_ || !mainWindowFree) return std::nullopt;
  asking_ = true;
  // The exchange empties the place, so that the next Offer can keep a file again.
  return std::exchange(waiting_, std::nullopt);
}

std::string HandedFileWaitsText(std::string_view fileName) {
  return "a copy of the program that started handed over " + std::string(fileName) +
         ": it is asked about as soon as the main window is free of screens and dialogs";
}

}  // namespace tavimar::shell
