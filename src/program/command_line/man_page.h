#pragma once

#include <string>
#include <string_view>

#include "program/command_line/usage.h"

namespace tavimar::program {

// The usage as a manual page of section 1: roff with the man macros, its tables for tbl.
std::string ManPage(const Usage& usage, std::string_view version);

}  // namespace tavimar::program
