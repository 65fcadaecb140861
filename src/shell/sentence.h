#pragma once

#include <string>
#include <string_view>

namespace tavimar::shell {

// What the program tells the user stands in one form, the message: "nothing imported: FILE holds
// no draw", as standard error and a script's caller read it (after the program's name or the
// script's line). A box, or a window's line beside a field, shows it as a sentence: the same
// with a capital letter first and a stop at its end, made here and nowhere else.
std::string Sentence(std::string_view message);

}  // namespace tavimar::shell
