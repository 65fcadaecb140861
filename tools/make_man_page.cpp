// Writes the program's manual page, from the usage that --help prints too.
#include <cstdio>

#include "data/files/file_writer.h"
#include "program/command_line/man_page.h"
#include "program/command_line/usage.h"
#include "version.h"

// The page is built whole in memory before the output is written in one call. Returns 2 for a
// wrong number of arguments and 1 when the write fails, so a build step can stop on either.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_man_page OUTPUT\n");
    return 2;
  }
  const std::string page = tavimar::program::ManPage(tavimar::program::ProgramUsage(), tavimar::kProgramVersion);
  if (const tavimar::data::WriteOutcome written = tavimar::data::WriteWholeFile(argv[1], page); !written.written) {
    std::fprintf(stderr, "make_man_page: %s\n", tavimar::data::WriteFailureText(argv[1], written).c_str());
    return 1;
  }
  return 0;
}
