/*
 * Turns the outcome of one write to standard output into an exit code, printing a failure's reason
 * first.
 */
#include "program/answer_output.h"

#include "system/standard_error.h"

namespace tavimar::program {

int WriteAnswer(std::string_view text, const system::StandardStreams& streams) {
  if (const data::WriteOutcome written = system::WriteStandardOutput(streams, text); !written.written) {
    system::PrintError(written.reason);
    return 2;
  }
  return 0;
}

}  // namespace tavimar::program
