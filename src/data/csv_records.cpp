/*
 * Cuts CSV text that arrives in pieces into records, one for each call of Next. When Next returns
 * false, the reason is a fault, the end of the text or a record that the piece does not hold
 * whole. In the last case needsMore_ is set and pos_ stands at the record's start, and Continue
 * must be given text that begins with that unread rest. Plain fields point into the text itself,
 * quoted ones into chars_, which the next record overwrites.
 */
#include "data/csv_records.h"

#include <array>

namespace tavimar::data {
namespace {

// The characters that end a plain field or may not stand in it: a comma, a line end, a quote and
// the control characters but tab.
constexpr std::array<bool, 256> kPlainStops = [] {
  std::array<bool, 256> stops{};
  // Bytes from 0x80 up stay false, so the letters of UTF-8 text pass through plain fields.
  for (int c = 0; c < 0x20; ++c) stops[static_cast<std::size_t>(c)] = c != '\t';
  stops[','] = stops['"'] = stops[0x7F] = true;
  return stops;
}();

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Line ends are let through because a quoted field may hold them. The cast matters where char is
// signed: a UTF-8 byte would be negative and count as below 0x20.
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

std::string ControlFault(char c) {
  return "a control character (code " + std::to_string(static_cast<unsigned char>(c)) +
         ") stands in this field, but a CSV file holds text only";
}

}  // namespace

CsvRecords::CsvRecords(std::string_view text, bool last) : text_(text), last_(last) {}

void CsvRecords::Continue(std::string_view text, bool last) {
  text_ = text;
  last_ = last;
  pos_ = 0;
  needsMore_ = false;
}

bool CsvRecords::Start() {
  // Fewer than three bytes cannot settle whether a byte order mark is there; started_ stays false,
  // so the test runs again on the longer text.
  if (text_.size() < kUtf8Bom.size() && !last_) {
    needsMore_ = true;
    return false;
  }
  started_ = true;
  if (text_.starts_with(kUtf8Bom)) {
    pos_ = kUtf8Bom.size();
  } else if (text_.starts_with("\xFF\xFE") || text_.starts_with("\xFE\xFF")) {
    return Fail(1, "the file is UTF-16 text; it must be saved as CSV in UTF-8");
  }
  return true;
}

// Undoes a record begun in this piece so that it is read again from its first character. The line
// count goes back too, as line ends inside quoted fields may already have raised it.
bool CsvRecords::CutShort(std::size_t pos, int line) {
  pos_ = pos;
  nextLine_ = line;
  fields_.clear();
  needsMore_ = true;
  return false;
}

// fields_ holds the finished fields only, so its size plus one is the column, counted from 1, of
// the field being read.
bool CsvRecords::Fail(int line, std::string what) {
  fault_ = CsvFault{line, static_cast<int>(fields_.size()) + 1, std::move(what)};
  return false;
}

bool CsvRecords::Next() {
  needsMore_ = false;
  if (fault_ || (!started_ && !Start())) return false;
  if (pos_ >= text_.size()) {
    needsMore_ = !last_;
    return false;
  }
  chars_.clear();
  fields_.clear();
  line_ = nextLine_;
  const std::size_t start = pos_;
  const std::size_t size = text_.size();
  for (;;) {
    if (pos_ < size && text_[pos_] == '"') {
      if (!ReadQuoted()) return needsMore_ ? CutShort(start, line_) : false;
    } else {
      // Locals, which the compiler keeps in registers: the members could alias the vector's.
      const char* const begin = text_.data() + pos_;
      const char* const last = text_.data() + size;
      const char* end = begin;
      while (end != last && !kPlainStops[static_cast<unsigned char>(*end)]) ++end;
      pos_ = static_cast<std::size_t>(end - text_.data());
      if (end != last && *end != ',' && *end != '\n' && *end != '\r') return FailInPlainField(*end);
      fields_.emplace_back(begin, static_cast<std::size_t>(end - begin));
    }
    // A record that reaches the end of a piece may go on in the next one.
    if (pos_ >= size) return last_ || CutShort(start, line_);
    const char separator = text_[pos_++];
    if (separator == ',') continue;
    // A line end: LF, CR LF or CR.
    if (separator == '\r' && pos_ == size && !last_) return CutShort(start, line_);
    if (separator == '\r' && pos_ < size && text_[pos_] == '\n') ++pos_;
    ++nextLine_;
    return true;
  }
}

bool CsvRecords::FailInPlainField(char c) {
  if (c == '"') {
    return Fail(nextLine_,
                "a quote stands inside a field that does not start with one; such a field must be quoted as a "
                "whole, with each quote in it doubled");
  }
  return Fail(nextLine_, ControlFault(c));
}

bool CsvRecords::ReadQuoted() {
  // Unescaping never lengthens text, so this room lasts for the whole record. Were chars_ to grow
  // midway, the addresses taken for earlier quoted fields would dangle.
  if (chars_.capacity() < text_.size()) chars_.reserve(text_.size());
  const int startLine = nextLine_;
  const std::size_t begin = chars_.size();
  for (++pos_;; ++pos_) {
    if (pos_ >= text_.size()) {
      if (!last_) {
        needsMore_ = true;
        return false;
      }
      return Fail(startLine, "the quoted field that starts here has no closing quote");
    }
    const char c = text_[pos_];
    if (c == '"') {
      // A quote that ends the piece passes for the closing one here, but Next then cuts the record
      // short, so a doubled quote split between pieces is read again whole.
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
        chars_ += '"';
        ++pos_;
        continue;
      }
      ++pos_;
      break;
    }
    if (IsControl(c)) return Fail(nextLine_, ControlFault(c));
    // CR LF counts once, at its LF.
    if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) ++nextLine_;
    chars_ += c;
  }
  if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') {
    return Fail(nextLine_, "the closing quote of a field is followed by more than a comma or the end of the line");
  }
  fields_.emplace_back(chars_.data() + begin, chars_.size() - begin);
  return true;
}

}  // namespace tavimar::data
