#include "system/standard_error.h"

#include <cstdio>
#include <string>

#include "version.h"

namespace tavimar::system {

void PrintError(std::string_view text) {
  // One write for the whole line, so that lines of programs that share the terminal do not mix.
  std::string line(kProgramName);
  line += ": ";
  line += text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace tavimar::system
