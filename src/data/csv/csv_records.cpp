#include "data/csv/csv_records.h"

#include <array>

namespace tavimar::data {
namespace {

using Stops = std::array<bool, 256>;

// The characters that end a plain field or may not stand in it: a line end, a quote, the control
// characters but tab, and the separator; before the separator is known, each that it may be.
constexpr Stops StopsAt(std::string_view separators) {
  Stops stops{};
  for (int c = 0; c < 0x20; ++c) stops[static_cast<std::size_t>(c)] = c != '\t';
  stops['"'] = stops[0x7F] = true;
  for (const char c : separators) stops[static_cast<unsigned char>(c)] = true;
  return stops;
}
constexpr Stops kFirstRecordStops = StopsAt(",;\t");
constexpr Stops kCommaStops = StopsAt(",");
constexpr Stops kSemicolonStops = StopsAt(";");
constexpr Stops kTabStops = StopsAt("\t");

const Stops& StopsFor(char separator) {
  switch (separator) {
    case ',':
      return kCommaStops;
    case ';':
      return kSemicolonStops;
    case '\t':
      return kTabStops;
    default:
      return kFirstRecordStops;
  }
}

// The characters of a quoted field that end it or are looked at: a quote, the line ends and the
// control characters.
constexpr Stops kQuotedStops = StopsAt("");

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7F;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// A tab is a blank once the fields are known to be separated by something else.
bool IsBlank(char c, char separator) { return c == ' ' || (c == '\t' && separator != 0 && separator != '\t'); }

// Whether `c` separates fields: the separator, or before it is known, any it may be.
bool IsSeparator(char c, char separator) { return separator != 0 ? c == separator : c == ',' || c == ';' || c == '\t'; }

std::string SeparatorName(char separator) {
  switch (separator) {
    case ',':
      return "a comma";
    case ';':
      return "a semicolon";
    case '\t':
      return "a tab";
    default:
      return "a comma, a semicolon, a tab";
  }
}

std::string ControlFault(char c) {
  return "a control character (code " + std::to_string(static_cast<unsigned char>(c)) +
         ") stands in this field, but a CSV file holds text only";
}

// The length of the well-formed UTF-8 sequence of two to four bytes at the start of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string ShownField(std::string_view field) {
  if (field.empty()) return "an empty field";
  constexpr int kLongest = 24;
  std::string shown;
  bool plain = true;
  std::size_t i = 0;
  for (int characters = 0; i < field.size() && characters < kLongest; ++characters) {
    const auto byte = static_cast<unsigned char>(field[i]);
    const std::size_t length = byte < 0x80 ? 1 : Utf8SequenceLength(field.substr(i));
    plain = plain && byte > 0x20 && byte < 0x7F && byte != '"';
    if (length == 0 || byte < 0x20) {
      shown += '?';
      ++i;
    } else {
      shown += field.substr(i, length);
      if (byte == '"') shown += '"';  // doubled, as in a quoted field
      i += length;
    }
  }
  if (i < field.size()) shown += "...";
  return plain ? shown : '"' + shown + '"';
}

std::string FaultText(const CsvFault& fault) {
  return "line " + std::to_string(fault.line) + ": " + fault.what + " (column " + std::to_string(fault.column) + ")";
}

CsvRecords::CsvRecords(ByteSource& source) : source_(source) {}

bool CsvRecords::Fail(int line, std::string what) {
  fault_ = CsvFault{line, static_cast<int>(fields_.size()) + 1, std::move(what)};
  return false;
}

bool CsvRecords::Start() {
  // UTF-32's byte order marks are the longest; the little-endian one begins with UTF-16's.
  using namespace std::string_view_literals;
  while (source_.Unread().size() < 4 && source_.More()) {
  }
  started_ = true;
  const std::string_view text = source_.Unread();
  const auto other = [&](const char* encoding) {
    return Fail(1, "the file is " + std::string(encoding) + " text; it must be saved as CSV in UTF-8");
  };
  if (text.starts_with(kUtf8Bom)) {
    source_.Consume(kUtf8Bom.size());
  } else if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv)) {
    return other("UTF-32");
  } else if (text.starts_with("\xFF\xFE"sv) || text.starts_with("\xFE\xFF"sv)) {
    return other("UTF-16");
  }
  return true;
}

bool CsvRecords::Next() {
  if (fault_) return false;
  source_.Consume(recordLength_);
  recordLength_ = 0;
  fields_.clear();
  if (!started_ && !Start()) return false;
  for (;;) {
    const std::string_view text = source_.Unread();
    if (text.empty() && !source_.More()) return false;
    if (text.empty()) continue;
    switch (ScanRecord(text)) {
      case Scan::Done:
        return true;
      case Scan::Failed:
        return false;
      case Scan::Cut:
        // The record may go on in what comes next: read it again from its start with more.
        source_.More();
        break;
    }
  }
}

CsvRecords::Scan CsvRecords::ScanRecord(std::string_view text) {
  fields_.clear();
  chars_.clear();
  const bool ended = source_.Ended();
  const char* const data = text.data();  // locals, which the compiler keeps in registers
  const std::size_t size = text.size();
  char separator = separator_;
  const Stops* stops = &StopsFor(separator);
  bool tabIsBlank = IsBlank('\t', separator);
  const auto blank = [&tabIsBlank](char c) { return c == ' ' || (c == '\t' && tabIsBlank); };
  int line = nextLine_;
  std::size_t pos = 0;
  for (;;) {
    while (pos < size && blank(data[pos])) ++pos;
    if (pos < size && data[pos] == '"') {
      if (const Scan scan = ReadQuoted(text, pos, line); scan != Scan::Done) return scan;
      while (pos < size && blank(data[pos])) ++pos;
      if (pos < size && !IsLineEnd(data[pos]) && !IsSeparator(data[pos], separator)) {
        fields_.pop_back();  // the fault is the field's
        Fail(line, "the closing quote of a field is followed by more than " + SeparatorName(separator) +
                       " or the end of the line");
        return Scan::Failed;
      }
    } else {
      std::size_t end = pos;
      while (end < size && !(*stops)[static_cast<unsigned char>(data[end])]) ++end;
      if (end < size && !IsLineEnd(data[end]) && !IsSeparator(data[end], separator)) {
        Fail(line, data[end] == '"' ? "a quote stands inside a field that does not start with one; such a field must "
                                      "be quoted as a whole, with each quote in it doubled"
                                    : ControlFault(data[end]));
        return Scan::Failed;
      }
      std::size_t last = end;
      while (last > pos && blank(data[last - 1])) --last;
      fields_.emplace_back(data + pos, last - pos);
      pos = end;
    }
    if (pos >= size) {
      if (!ended) return Scan::Cut;
      break;
    }
    const char c = data[pos++];
    if (IsLineEnd(c)) {
      if (c == '\r' && pos == size && !ended) return Scan::Cut;  // an LF may follow
      if (c == '\r' && pos < size && data[pos] == '\n') ++pos;
      ++line;
      break;
    }
    if (separator == 0) {
      // The first separator of the text is the one of every line.
      separator = c;
      stops = &StopsFor(separator);
      tabIsBlank = IsBlank('\t', separator);
    }
  }
  separator_ = separator;
  recordLength_ = pos;
  line_ = nextLine_;
  nextLine_ = line;
  return Scan::Done;
}

CsvRecords::Scan CsvRecords::ReadQuoted(std::string_view text, std::size_t& pos, int& line) {
  const bool ended = source_.Ended();
  const std::size_t size = text.size();
  const int startLine = line;
  const std::size_t begin = pos + 1;
  if (chars_.capacity() < size) chars_.reserve(size);
  const std::size_t charsBegin = chars_.size();
  bool doubled = false;  // the field holds a doubled quote, and is copied into chars_ without it
  std::size_t p = begin;
  for (;;) {
    // The characters that need no look of their own, at once.
    const std::size_t from = p;
    while (p < size && !kQuotedStops[static_cast<unsigned char>(text[p])]) ++p;
    if (doubled) chars_.append(text.substr(from, p - from));
    if (p >= size) {
      if (!ended) return Scan::Cut;
      Fail(startLine, "the quoted field that starts here has no closing quote");
      return Scan::Failed;
    }
    const char c = text[p];
    if (c == '"') {
      if (p + 1 == size && !ended) return Scan::Cut;  // a second quote may follow
      if (p + 1 == size || text[p + 1] != '"') break;
      if (!doubled) chars_.append(text.substr(begin, p - begin));
      doubled = true;
      chars_ += '"';
      p += 2;
      continue;
    }
    if (IsControl(c)) {
      Fail(line, ControlFault(c));
      return Scan::Failed;
    }
    if (c == '\n' || (c == '\r' && !(p + 1 < size && text[p + 1] == '\n'))) ++line;
    if (doubled) chars_ += c;
    ++p;
  }
  fields_.push_back(doubled ? std::string_view(chars_).substr(charsBegin) : text.substr(begin, p - begin));
  pos = p + 1;
  return Scan::Done;
}

}  // namespace tavimar::data
