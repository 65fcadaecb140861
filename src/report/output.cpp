/*
 * Hands a report, a check or both to the writer of the chosen format and returns the text it
 * builds.
 */
#include "report/output.h"

namespace tavimar::report {

std::string FormatReport(const Report& report, Format format) {
  switch (format) {
    case Format::Text:
      return ReportText(report);
    case Format::Csv:
      return ReportCsv(report);
    case Format::Json:
      return ReportJson(report);
  }
  return {};
}

std::string FormatCheck(const NumberCheck& check, Format format) {
  switch (format) {
    case Format::Text:
      return CheckText(check);
    case Format::Csv:
      return CheckCsv(check);
    case Format::Json:
      return CheckJson(check);
  }
  return {};
}

std::string FormatReportAndCheck(const Report& report, const NumberCheck& check, Format format) {
  // Two JSON objects one after the other are not one JSON document, so the pair has a writer of
  // its own.
  if (format == Format::Json) return ReportAndCheckJson(report, check);
  return FormatReport(report, format) + '\n' + FormatCheck(check, format);
}

}  // namespace tavimar::report
