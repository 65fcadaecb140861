/*
 * Maps an exact, case-sensitive format name to its enum value, or to nullopt otherwise.
 */
#include "report/format.h"

namespace tavimar::report {

std::optional<Format> FormatNamed(std::string_view name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  return std::nullopt;
}

}  // namespace tavimar::report
