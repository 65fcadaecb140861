// in_own_environment COMMAND [ARGUMENTS...]: runs the command out of the caller's session, for the
// tests written as scripts, which set the home, the runtime folder and the display they mean.
#include <unistd.h>

#include <cstdio>

#include "e2e/own_environment.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: in_own_environment COMMAND [ARGUMENTS...]\n", stderr);
    return 2;
  }
  tavimar::testing::LeaveTheCallersSession();
  ::execvp(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
