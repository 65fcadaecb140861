#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavimar::shell {

// The files of draws that copies of the program starting beside this one hand over ("Open
// With"): one at a time is asked about, as a drop of it is, while the main window is free (no
// screen or dialog over it); one more is kept until it is free and the question before it has
// been answered; any more are refused, so that the user meets one question at a time.
class HandedFiles {
 public:
  enum class Outcome {
    Asked,    // asked about now
    Waiting,  // kept, to be asked about as soon as the main window is free
    Refused,  // one is asked about and one waits already
  };

  Outcome Offer(std::string path, bool mainWindowFree);
  // The file kept, to be asked about now: when the main window is free and no other is asked
  // about.
  std::optional<std::string> Next(bool mainWindowFree);
  // The question about the file asked about has ended.
  void Answered() { asking_ = false; }

  bool Asking() const { return asking_; }
  bool Waiting() const { return waiting_.has_value(); }

 private:
  bool asking_ = false;
  std::optional<std::string> waiting_;
};

// What the copy says over its window on top when it keeps a file for later.
std::string HandedFileWaitsText(std::string_view fileName);

}  // namespace tavimar::shell
