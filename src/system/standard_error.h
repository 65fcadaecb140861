#pragma once

#include <string_view>

namespace tavimar::system {

// The one way the program writes standard error: what it tells the user, in the plain form of a
// message, one line at a time.

// "tavimar5: TEXT", of the program itself.
void PrintError(std::string_view text);
// "PLACE: TEXT", of something the line names first: a script's "FILE:LINE".
void PrintErrorAt(std::string_view place, std::string_view text);
// Lines as they stand: the usage after a bad command line, a notice of Qt's as Qt formed it. The
// last one is ended where it is not.
void PrintLines(std::string_view text);

}  // namespace tavimar::system
