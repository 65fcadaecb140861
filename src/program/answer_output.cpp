#include "program/answer_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tavimar::program {

int WriteAnswer(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0 ||
      std::ferror(stdout) != 0) {
    std::fprintf(stderr, "tavimar5: cannot write to standard output: %s\n", std::strerror(errno));
    return 2;
  }
  return 0;
}

}  // namespace tavimar::program
