#pragma once

#include <optional>
#include <string_view>

namespace tavimar::report {

// text: aligned tables for a terminal; csv: one table a section, each with a header row and a
// blank line after it; json: one object with stable keys and numbers as numbers.
enum class Format { Text, Csv, Json };

// "text", "csv" or "json".
std::optional<Format> FormatNamed(std::string_view name);

}  // namespace tavimar::report
