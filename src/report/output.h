#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/number_check.h"
#include "report/report.h"

namespace tavimar::report {

// text: aligned tables for a terminal; csv: one table a section, each with a header row and a
// blank line after it; json: one object with stable keys and numbers as numbers.
enum class Format { Text, Csv, Json };

// "text", "csv" or "json".
std::optional<Format> FormatNamed(std::string_view name);

std::string FormatReport(const Report& report, Format format);
std::string FormatCheck(const NumberCheck& check, Format format);

std::string ReportText(const Report& report);
std::string ReportCsv(const Report& report);
std::string ReportJson(const Report& report);
std::string CheckText(const NumberCheck& check);
std::string CheckCsv(const NumberCheck& check);
std::string CheckJson(const NumberCheck& check);

}  // namespace tavimar::report
