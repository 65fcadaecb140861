/*
 * Writes a command's answer to the standard stream in one call and turns the outcome into an exit
 * code.
 */
#include "program/answer_output.h"

#include "data/file_writer.h"
#include "system/standard_error.h"

namespace tavimar::program {

int WriteAnswer(std::string_view text) {
  const std::string standardOutput(data::kStandardStream);
  if (const data::WriteOutcome written = data::WriteWholeFile(standardOutput, text); !written.written) {
    system::PrintError(written.reason);
    return 2;
  }
  return 0;
}

}  // namespace tavimar::program
