/*
 * Declares a text, a CSV and a JSON writer for the report and for the check, and two functions
 * that choose among them by Format. Each returns its whole output as one string.
 */
#pragma once

#include <string>

#include "report/format.h"
#include "report/number_check.h"
#include "report/report.h"

namespace tavimar::report {

std::string FormatReport(const Report& report, Format format);
std::string FormatCheck(const NumberCheck& check, Format format);

std::string ReportText(const Report& report);
std::string ReportCsv(const Report& report);
std::string ReportJson(const Report& report);
std::string CheckText(const NumberCheck& check);
std::string CheckCsv(const NumberCheck& check);
std::string CheckJson(const NumberCheck& check);

}  // namespace tavimar::report
