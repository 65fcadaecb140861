#pragma once

#include <string>

#include "report/format.h"
#include "report/number_check.h"
#include "report/report.h"

namespace tavimar::report {

std::string FormatReport(const Report& report, Format format);
std::string FormatCheck(const NumberCheck& check, Format format);
// Both as one document: the report, then the check (in text and CSV after a blank line; in JSON
// one object with the two as its members "report" and "check").
std::string FormatReportAndCheck(const Report& report, const NumberCheck& check, Format format);

std::string ReportText(const Report& report);
std::string ReportCsv(const Report& report);
std::string ReportJson(const Report& report);
std::string CheckText(const NumberCheck& check);
std::string CheckCsv(const NumberCheck& check);
std::string CheckJson(const NumberCheck& check);
std::string ReportAndCheckJson(const Report& report, const NumberCheck& check);

}  // namespace tavimar::report
