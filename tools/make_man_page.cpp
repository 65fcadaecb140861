// Writes the program's manual page, from the usage that --help prints too.
#include <cstdio>
#include <fstream>

#include "program/man_page.h"
#include "program/usage.h"
#include "version.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_man_page OUTPUT\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << tavimar::program::ManPage(tavimar::program::ProgramUsage(), tavimar::kProgramVersion);
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_man_page: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
