#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimar::shell {

// The files of draws that copies of the program starting beside this one hand over ("Open
// With"): one at a time is asked about, as a drop of it is, while the main window is free (no
// screen or dialog over it); one more is kept until it is free and the question before it has
// been answered; any more are refused, so that the user meets one question at a time. A file is
// read before it is asked about, away from the windows; a file kept for later is said so at once
// over the window on top (over the question before it, once that is up).
//
// This is what to do and when; a front end reads the files, shows what is said and asked, and
// tells each copy that handed one over what came of it, step by step as this says.
class HandedFiles {
 public:
  using Id = int;  // a file offered, from its offer on
  enum class Outcome {
    Asked,    // asked about now
    Waiting,  // kept, to be asked about as soon as the main window is free
    Refused,  // one is asked about and one waits already
  };
  struct Step {
    enum class Kind {
      Ask,        // ask about the file now, as a drop of it is
      TellWaits,  // say over the window on top that the file waits
      Answer,     // tell the copy that handed the file over what came of it
    };
    Kind kind;
    Id file;
    Outcome outcome = Outcome::Asked;  // for Answer
    bool operator==(const Step&) const = default;
  };
  // What the front end does now, in this order; and whether it should look again now and then
  // (Look), as what frees the main window may slip by.
  struct Steps {
    std::vector<Step> steps;
    bool watch = false;
  };

  // Takes a file. A refused one is answered at once (by the front end, as it answers); every
  // other answer comes in the steps. The file taken is read next.
  struct Offered {
    Id file;
    Outcome outcome;
    Steps then;
  };
  Offered Offer(bool mainWindowFree);
  // The file's reading has ended.
  Steps Read(Id file, bool mainWindowFree);
  // How the windows stand may have changed.
  Steps Look(bool mainWindowFree);
  // The question about the file asked about has ended.
  Steps Answered(bool mainWindowFree);

  // Whether a file is taken, waits or is asked about: a window that goes may free the main window.
  bool Busy() const { return taken_ || waiting_ || questionUp_; }

 private:
  struct File {
    Id id;
    bool read = false;
    bool told = false;      // that it waits
    bool answered = false;  // the copy that handed it over knows what came of it
  };
  void TellWaits(File& file, Steps& steps) const;

  Id next_ = 0;
  std::optional<File> taken_;    // to be asked about once it is read
  std::optional<File> waiting_;  // kept until the main window is free
  bool questionUp_ = false;
};

// What the copy says over its window on top when it keeps a file for later.
std::string HandedFileWaitsText(std::string_view fileName);

}  // namespace tavimar::shell
