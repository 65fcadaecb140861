#include "system/standard_error.h"

#include <cstdio>
#include <string>

#include "version.h"

namespace tavimar::system {
namespace {

// One write for the whole text, so that lines of programs that share the terminal do not mix.
void WriteLines(std::string text) {
  if (!text.ends_with('\n')) text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void PrintError(std::string_view text) { PrintErrorAt(kProgramName, text); }

void PrintErrorAt(std::string_view place, std::string_view text) {
  std::string line(place);
  line += ": ";
  line += text;
  line += '\n';
  WriteLines(std::move(line));
}

void PrintLines(std::string_view text) { WriteLines(std::string(text)); }

}  // namespace tavimar::system
