#include "system/standard_error.h"

#include <cstdio>
#include <string>

#include "version.h"

namespace tavimar::system {
namespace {

// One write for the whole line, so that lines of programs that share the terminal do not mix.
void WriteLine(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void PrintError(std::string_view text) { PrintErrorAt(kProgramName, text); }

void PrintErrorAt(std::string_view place, std::string_view text) {
  std::string line(place);
  line += ": ";
  line += text;
  WriteLine(std::move(line));
}

void PrintNotice(std::string_view line) { WriteLine(std::string(line)); }

}  // namespace tavimar::system
