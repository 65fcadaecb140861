#include "shell/sentence.h"

namespace tavimar::shell {

std::string Sentence(std::string_view message) {
  std::string sentence(message);
  // The program's own words start a message (a file name comes later), so a letter there is ASCII.
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  if (!sentence.ends_with('.')) sentence += '.';
  return sentence;
}

}  // namespace tavimar::shell
