#pragma once

#include <string>
#include <string_view>

#include "data/files/atomic_replace.h"

namespace tavimar::system {

// What the program was started with on its standard streams, as far as it matters to what it
// writes: an output it was started without reaches nobody, though it is open on /dev/null.
// (An input started without reads as empty, and messages on a missing standard error are lost
// whatever the program does.)
struct StandardStreams {
  bool outputClosed = false;

  // Why what is written to standard output reaches nobody ("cannot write to standard output: it
  // was closed when the program started"); empty while it is there.
  std::string OutputProblem() const;
};

// Before anything else is opened: a standard stream (descriptor 0, 1 or 2) that the program was
// started without is opened on /dev/null, so that no file the program opens takes its number and
// is read as the input or written with the output; and a write to a pipe whose reader has gone is
// an error the program reports (EPIPE), not a signal that ends it without a word. Returns which
// of the streams the program was started without, for what writes to them.
StandardStreams SettleStandardStreams();

// Writes `text` to standard output, as data::WriteWholeFile writes "-". An output the program was
// started without is a failure (OutputProblem): nothing is harmed on /dev/null, but the text
// reached nobody.
data::WriteOutcome WriteStandardOutput(const StandardStreams& streams, std::string_view text);

}  // namespace tavimar::system
