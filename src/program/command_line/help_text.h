#pragma once

#include <string>

#include "program/command_line/usage.h"

namespace tavimar::program {

// "Usage: tavimar5 [-h] ...", wrapped to 79 columns between the brackets.
std::string UsageLine(const Usage& usage);

// The whole text that --help prints, wrapped to 79 columns.
std::string HelpText(const Usage& usage);

}  // namespace tavimar::program
