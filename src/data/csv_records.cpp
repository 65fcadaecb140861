#include "data/csv_records.h"

namespace tavimar::data {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

std::string ControlFault(char c) {
  return "a control character (code " + std::to_string(static_cast<unsigned char>(c)) +
         ") stands in this field, but a CSV file holds text only";
}

}  // namespace

CsvRecords::CsvRecords(std::string_view text) : text_(text) {
  if (text_.starts_with(kUtf8Bom)) {
    pos_ = kUtf8Bom.size();
  } else if (text_.starts_with("\xFF\xFE") || text_.starts_with("\xFE\xFF")) {
    fault_ = CsvFault{1, 1, "the file is UTF-16 text; it must be saved as CSV in UTF-8"};
  }
}

bool CsvRecords::Fail(int line, std::string what) {
  fault_ = CsvFault{line, static_cast<int>(fields_.size()) + 1, std::move(what)};
  return false;
}

bool CsvRecords::Next() {
  if (fault_ || pos_ >= text_.size()) return false;
  chars_.clear();
  fields_.clear();
  line_ = nextLine_;
  for (;;) {
    if (!(pos_ < text_.size() && text_[pos_] == '"' ? ReadQuoted() : ReadUnquoted())) return false;
    if (pos_ >= text_.size()) return true;
    const char separator = text_[pos_++];
    if (separator == ',') continue;
    // A line end: LF, CR LF or CR.
    if (separator == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++nextLine_;
    return true;
  }
}

bool CsvRecords::ReadUnquoted() {
  const std::size_t begin = pos_;
  for (; pos_ < text_.size(); ++pos_) {
    const char c = text_[pos_];
    // One test for the common case: a printable character other than a comma or a quote.
    if (static_cast<unsigned char>(c) > 0x22 && c != ',' && c != 0x7F) continue;
    if (c == ',' || c == '\n' || c == '\r') break;
    if (c == '"') {
      return Fail(nextLine_,
                  "a quote stands inside a field that does not start with one; such a field must be "
                  "quoted as a whole, with each quote in it doubled");
    }
    if (IsControl(c)) return Fail(nextLine_, ControlFault(c));
  }
  fields_.push_back({begin, pos_, false});
  return true;
}

bool CsvRecords::ReadQuoted() {
  const int startLine = nextLine_;
  const std::size_t begin = chars_.size();
  for (++pos_;; ++pos_) {
    if (pos_ >= text_.size()) return Fail(startLine, "the quoted field that starts here has no closing quote");
    const char c = text_[pos_];
    if (c == '"') {
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
        chars_ += '"';
        ++pos_;
        continue;
      }
      ++pos_;
      break;
    }
    if (IsControl(c)) return Fail(nextLine_, ControlFault(c));
    if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) ++nextLine_;
    chars_ += c;
  }
  if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
    return Fail(nextLine_, "the closing quote of a field is followed by more than a comma or the end of the line");
  }
  fields_.push_back({begin, chars_.size(), true});
  return true;
}

}  // namespace tavimar::data
