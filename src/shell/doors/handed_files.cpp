/*
 * Queues files handed to the main window so that one question is up at a time. A file is taken or
 * waits behind it, is marked once read, and is asked about when the main window is free. Each call
 * returns the steps to carry out, in order.
 */
#include "shell/doors/handed_files.h"

#include <utility>

namespace tavimar::shell {

using Kind = HandedFiles::Step::Kind;

HandedFiles::Offered HandedFiles::Offer(bool mainWindowFree) {
  const Id id = next_++;
  if (!taken_ && !questionUp_ && !waiting_ && mainWindowFree) {
    taken_ = File{id};
    return {id, Outcome::Asked, {{}, true}};
  }
  // One file may wait at most; a further one is refused and not stored.
  if (waiting_) return {id, Outcome::Refused, {{}, true}};
  waiting_ = File{id};
  Steps then{{}, true};
  // Over the question before it, once that is up.
  if (!taken_) TellWaits(*waiting_, then);
  return {id, Outcome::Waiting, std::move(then)};
}

HandedFiles::Steps HandedFiles::Read(Id file, bool mainWindowFree) {
  Steps steps;
  // An id in neither slot, such as a refused file's, marks nothing.
  for (std::optional<File>* slot : {&taken_, &waiting_}) {
    if (*slot && (*slot)->id == file) (*slot)->read = true;
  }
  // A file kept is answered once it is read: the start that handed it may end.
  if (waiting_ && waiting_->id == file && !std::exchange(waiting_->answered, true)) {
    steps.steps.push_back({Kind::Answer, file, Outcome::Waiting});
  }
  Steps then = Look(mainWindowFree);
  steps.steps.insert(steps.steps.end(), then.steps.begin(), then.steps.end());
  steps.watch = then.watch;
  return steps;
}

HandedFiles::Steps HandedFiles::Look(bool mainWindowFree) {
  Steps steps;
  // A waiting file moves up only when no file is taken and no question is up.
  if (!taken_ && !questionUp_ && waiting_ && mainWindowFree) taken_ = std::exchange(waiting_, std::nullopt);
  if (taken_ && taken_->read) {
    if (mainWindowFree) {
      steps.steps.push_back({Kind::Ask, taken_->id});
      if (!taken_->answered) steps.steps.push_back({Kind::Answer, taken_->id, Outcome::Asked});
      // Emptying the slot lets the next file be told below, after this Ask; questionUp_ holds
      // further questions back until Answered clears it.
      taken_.reset();
      questionUp_ = true;
    } else if (!std::exchange(taken_->answered, true)) {
      // A screen or dialog came up while it was read.
      TellWaits(*taken_, steps);
      steps.steps.push_back({Kind::Answer, taken_->id, Outcome::Waiting});
    }
  }
  if (waiting_ && !taken_) TellWaits(*waiting_, steps);
  // True while a file is held, even an unread one.
  steps.watch = taken_ || waiting_;
  return steps;
}

HandedFiles::Steps HandedFiles::Answered(bool mainWindowFree) {
  questionUp_ = false;
  return Look(mainWindowFree);
}

void HandedFiles::TellWaits(File& file, Steps& steps) const {
  if (!std::exchange(file.told, true)) steps.steps.push_back({Kind::TellWaits, file.id});
}

std::string HandedFileWaitsText(std::string_view fileName) {
  return "a copy of the program that started handed over " + std::string(fileName) +
         ": it is asked about as soon as the main window is free of screens and dialogs";
}

}  // namespace tavimar::shell
