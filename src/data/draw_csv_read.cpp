#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "data/csv_records.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/draw_csv.h"
#include "data/number_set.h"

namespace tavimar::data {
namespace {

// Columns by their index in kCsvColumns.
constexpr std::size_t kDraw = 0;
constexpr std::size_t kDate = 1;
constexpr std::size_t kWeekday = 2;
constexpr std::size_t kFirstNumber = 3;

// The column forms a file may have.
constexpr std::array<std::size_t, 8> kEveryColumn = {kDraw, kDate, kWeekday, 3, 4, 5, 6, 7};
constexpr std::array<std::size_t, 6> kDrawAndNumbers = {kDraw, 3, 4, 5, 6, 7};
constexpr std::array<std::size_t, 5> kNumbersOnly = {3, 4, 5, 6, 7};
constexpr std::array<std::span<const std::size_t>, 3> kForms = {kEveryColumn, kDrawAndNumbers, kNumbersOnly};
static_assert(kNumbersOnly.size() == kNumbersPerDraw && kFirstNumber + kNumbersPerDraw == kCsvColumns.size());

using Form = std::span<const std::size_t>;

CsvDraws Refused(const CsvFault& fault) {
  return {{},
          "line " + std::to_string(fault.line) + ": " + fault.what + " (column " + std::to_string(fault.column) + ")"};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A field of digits only, as a number; -1 for anything else. Its value may not pass 99 999, more
// than any value of the format needs, so that it cannot overflow.
int WholeNumber(std::string_view field) {
  if (field.empty()) return -1;
  int value = 0;
  for (const char c : field) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
    if (value > 99999) return -1;
  }
  return value;
}

// Whether a field is the date in ISO 8601, "1991-10-04", written into a buffer on the stack so
// that no text is made for it.
bool IsIsoDate(std::string_view field, const DrawDate& date) {
  std::array<char, kIsoDateLength> iso;
  WriteIsoDate(iso.data(), date);
  return field == std::string_view(iso.data(), iso.size());
}

// What a draw's line starts with: the calendar's date of the draw, and the text of the columns
// before its numbers in a plain line, "872,1997-08-04,Monday,". A file is read in order, so each
// draw's is stepped to from the one before: its digits counted up, its date and weekday rewritten.
class DrawLead {
 public:
  DrawLead() { WriteAll(); }

  const DrawDate& Date(int drawIndex) {
    Move(drawIndex);
    return date_;
  }
  // The draw column, with the date and weekday columns when there are three columns before the
  // numbers, each with its comma; nothing for none.
  std::string_view Text(int drawIndex, std::size_t columns) {
    Move(drawIndex);
    return {text_.data(), columns == 0 ? 0 : columns == 1 ? drawLength_ : length_};
  }

 private:
  void Move(int drawIndex) {
    if (drawIndex == index_) return;
    if (drawIndex != index_ + 1) {
      index_ = drawIndex;
      date_ = DrawDateOf(drawIndex);
      return WriteAll();
    }
    date_ = NextDrawDate(index_++, date_);
    // The draw's digits counted up in place; a new digit moves the date along.
    std::size_t k = drawLength_ - 1;
    while (k > 0 && text_[k - 1] == '9') text_[--k] = '0';
    if (k == 0) return WriteAll();
    ++text_[k - 1];
    WriteDate();
  }

  void Put(std::size_t at, int value, std::size_t width) {
    for (std::size_t k = width; k > 0; --k, value /= 10) text_[at + k - 1] = static_cast<char>('0' + value % 10);
  }

  void WriteAll() {
    std::size_t digits = 1;
    for (int rest = index_ / 10; rest != 0; rest /= 10) ++digits;
    Put(0, index_, digits);
    text_[digits] = ',';
    drawLength_ = digits + 1;
    WriteDate();
  }

  // "1997-08-04,Monday," after the draw column.
  void WriteDate() {
    char* const begin = text_.data();
    char* out = WriteIsoDate(begin + drawLength_, date_);
    *out++ = ',';
    const std::string_view weekday = dayNames_[static_cast<std::size_t>(date_.weekday)];
    out += weekday.copy(out, weekday.size());
    *out++ = ',';
    length_ = static_cast<std::size_t>(out - begin);
  }

  // The names looked up once, not once a line.
  const std::array<std::string_view, 7> dayNames_ = {DayName(0), DayName(1), DayName(2), DayName(3),
                                                     DayName(4), DayName(5), DayName(6)};
  int index_ = 0;
  DrawDate date_ = DrawDateOf(0);
  std::array<char, 32> text_{};  // "32766,2150-05-28,Wednesday," and room to spare
  std::size_t drawLength_ = 0;
  std::size_t length_ = 0;
};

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

// A field as a message shows it: as it stands when it is plain, else quoted as in a CSV file so
// that blanks show; a byte that is not text as '?', and a long field cut short.
std::string Shown(std::string_view field) {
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

// The common line, read straight from the text in one pass: the fields of the file's form, none
// quoted, as the export writes them, then LF or CR LF: `lead` (DrawLead's text), then five numbers
// of one or two digits. Gives the length read, line end included, or 0 for any other line, which
// the record reader then reads and judges in full. It accepts only lines that the reader accepts
// too, with the same draw, and spares the common case the reader's work on each field.
std::size_t ReadPlainDraw(std::string_view text, std::string_view lead, DrawRecord& record) {
  // Longer than any line this accepts, so that no character it looks at needs a check of the end;
  // the last lines of a file are left to the reader.
  constexpr std::size_t kRoom = 64;
  if (text.size() < kRoom) return 0;
  const char* const begin = text.data();
  // The lead compared eight characters at a time, inline: a call of memcmp a line costs more.
  std::size_t i = 0;
  for (; i + 8 <= lead.size(); i += 8) {
    std::uint64_t line = 0;
    std::uint64_t expected = 0;
    std::memcpy(&line, begin + i, 8);
    std::memcpy(&expected, lead.data() + i, 8);
    if (line != expected) return 0;
  }
  for (; i < lead.size(); ++i) {
    if (begin[i] != lead[i]) return 0;
  }
  const char* p = begin + lead.size();
  NumberSet numbers;
  for (std::size_t k = 0; k < std::size_t{kNumbersPerDraw}; ++k) {
    // Whether a number has one digit or two is a toss-up, so it is worked out without a branch.
    const unsigned first = static_cast<unsigned char>(p[0]) - unsigned{'0'};
    const unsigned second = static_cast<unsigned char>(p[1]) - unsigned{'0'};
    if (first > 9) return 0;
    const bool two = second <= 9;
    const int n = static_cast<int>(two ? first * 10 + second : first);
    p += two ? 2 : 1;
    if (numbers.Insert(n) != NumberSet::Insertion::Added) return 0;
    record.numbers[k] = static_cast<std::uint8_t>(n);
    if (k + 1 < std::size_t{kNumbersPerDraw} && *p++ != ',') return 0;
  }
  if (p[0] == '\n') return static_cast<std::size_t>(p + 1 - begin);
  return p[0] == '\r' && p[1] == '\n' ? static_cast<std::size_t>(p + 2 - begin) : 0;
}

bool IsBlank(const CsvRecords& records) {
  for (std::size_t i = 0; i < records.FieldCount(); ++i) {
    for (const char c : records.Field(i)) {
      if (c != ' ' && c != '\t') return false;
    }
  }
  return true;
}

// A file separated by semicolons or tabs, as some spreadsheets save, reads as one field a line.
std::optional<CsvFault> SeparatorFault(const CsvRecords& records) {
  for (std::size_t i = 0; i < records.FieldCount(); ++i) {
    for (const char c : records.Field(i)) {
      if (c != ';' && c != '\t') continue;
      return CsvFault{records.Line(), static_cast<int>(i) + 1,
                      std::string("this field holds a ") + (c == ';' ? "semicolon" : "tab") +
                          ", but the fields of a CSV file are separated by commas"};
    }
  }
  return std::nullopt;
}

bool SameName(std::string_view name, std::string_view column) {
  return std::ranges::equal(name, column, [](char a, char b) { return Lower(a) == b; });
}

std::string FormText(Form form) {
  std::string text = "\"";
  for (const std::size_t column : form) {
    if (text.size() > 1) text += ',';
    text += kCsvColumns[column];
  }
  return text + '"';
}

// The form that a header names, or where it departs from the form it comes closest to.
std::pair<Form, std::optional<CsvFault>> ReadHeader(const CsvRecords& records) {
  std::size_t closest = 0;
  for (const Form form : kForms) {
    std::size_t same = 0;
    while (same < form.size() && same < records.FieldCount() &&
           SameName(records.Field(same), kCsvColumns[form[same]])) {
      ++same;
    }
    if (same == form.size() && same == records.FieldCount()) return {form, std::nullopt};
    closest = std::max(closest, same);
  }
  return {Form{}, CsvFault{records.Line(), static_cast<int>(closest) + 1,
                           "the header must be " + FormText(kForms[0]) + ", " + FormText(kForms[1]) + " or " +
                               FormText(kForms[2])}};
}

// Reads the draw `drawIndex` from the current line of a file in the given column form.
std::optional<CsvFault> ReadDraw(const CsvRecords& records, Form form, bool hasHeader, int drawIndex, DrawLead& lead,
                                 DrawRecord& record) {
  const int line = records.Line();
  const std::size_t count = records.FieldCount();
  if (count != form.size()) {
    return CsvFault{line, static_cast<int>(std::min(count, form.size())) + 1,
                    "the line holds " + std::to_string(count) + (count == 1 ? " field" : " fields") + ", but " +
                        (hasHeader ? "the header names " + std::to_string(form.size()) + " columns"
                                   : std::string("a file without a header holds the five numbers of a draw a line"))};
  }
  const auto draw = [drawIndex] { return "draw " + std::to_string(drawIndex); };
  const auto fault = [line](std::size_t i, std::string what) {
    return CsvFault{line, static_cast<int>(i) + 1, std::move(what)};
  };
  // Every form ends with the five numbers; the draw, date and weekday columns come before them.
  const std::size_t leading = count - kNumbersPerDraw;
  for (std::size_t i = 0; i < leading; ++i) {
    const std::string_view field = records.Field(i);
    if (form[i] == kDraw) {
      if (WholeNumber(field) != drawIndex) {
        return fault(i, Shown(field) + " stands where " + draw() +
                            " belongs; the draw column counts 0, 1, 2, ... with no gap");
      }
      continue;
    }
    const DrawDate& date = lead.Date(drawIndex);
    const std::string_view weekday = DayName(date.weekday);
    if (form[i] == kDate ? !IsIsoDate(field, date) : field != weekday) {
      return fault(i, Shown(field) + (form[i] == kDate ? " is not the date of " : " is not the weekday of ") +
                          draw() + ", which falls on " + std::string(weekday) + " " + IsoDateText(date));
    }
  }
  NumberSet numbers;
  for (std::size_t k = 0; k < std::size_t{kNumbersPerDraw}; ++k) {
    const std::string_view field = records.Field(leading + k);
    const int number = WholeNumber(field);
    switch (numbers.Insert(number)) {
      case NumberSet::Insertion::OutOfRange:
        return fault(leading + k, Shown(field) + " is not a whole number from 1 to 35");
      case NumberSet::Insertion::Repeated:
        return fault(leading + k, std::to_string(number) + " appears twice in this draw");
      case NumberSet::Insertion::Added:
        break;
    }
    record.numbers[k] = static_cast<std::uint8_t>(number);
  }
  return std::nullopt;
}

}  // namespace

std::string CountText(int count) {
  std::string text = std::to_string(count);
  for (auto i = static_cast<std::ptrdiff_t>(text.size()) - 3; i > 0; i -= 3)
    text.insert(static_cast<std::size_t>(i), 1, ' ');
  return text;
}

CsvDraws ParseDrawCsv(std::string_view text) { return ParseDrawCsv({text, true}, nullptr); }

CsvDraws ParseDrawCsv(TextPiece first, const MoreText& more) {
  CsvRecords records(first.text, first.last);
  std::vector<DrawRecord> draws;
  // Room for every draw the text can hold (each line takes at least ten characters), or for a text
  // in pieces the most a history holds, so that the list is never moved.
  draws.reserve(first.last ? std::min(first.text.size() / 10 + 1, std::size_t{kMaxDrawCount})
                           : std::size_t{kMaxDrawCount});
  DrawLead lead;
  Form form;
  bool hasHeader = false;
  int blankLine = 0;  // the first of the blank lines after the last draw
  int endLine = 1;    // the line after the last one read
  for (;;) {
    if (!form.empty() && blankLine == 0 && draws.size() < std::size_t{kMaxDrawCount}) {
      DrawRecord record;
      const std::string_view leadText = lead.Text(static_cast<int>(draws.size()), form.size() - kNumbersPerDraw);
      if (const std::size_t length = ReadPlainDraw(records.Rest(), leadText, record)) {
        records.SkipLine(length);
        endLine = records.NextLine();
        draws.push_back(record);
        continue;
      }
    }
    if (!records.Next()) {
      if (!records.NeedsMore()) break;
      const TextPiece piece = more(records.Rest());
      records.Continue(piece.text, piece.last);
      continue;
    }
    if (IsBlank(records)) {
      if (blankLine == 0) blankLine = records.Line();
      continue;
    }
    if (blankLine != 0)
      return Refused({blankLine, 1, "this line is blank, but blank lines may only follow the last draw"});
    // A line that is not sound may be one of a file separated by something else than commas.
    const auto refuse = [&records](const CsvFault& fault) { return Refused(SeparatorFault(records).value_or(fault)); };
    endLine = records.NextLine();
    if (form.empty()) {
      const std::string_view first = records.Field(0);
      hasHeader = !first.empty() && IsLetter(first[0]);
      if (hasHeader) {
        const auto [named, fault] = ReadHeader(records);
        if (fault) return refuse(*fault);
        form = named;
        continue;
      }
      form = kNumbersOnly;
    }
    if (draws.size() == std::size_t{kMaxDrawCount}) {
      return Refused(
          {records.Line(), 1,
           "the file holds more than " + CountText(kMaxDrawCount) + " draws, the most a draw history can hold"});
    }
    DrawRecord record;
    if (const auto fault = ReadDraw(records, form, hasHeader, static_cast<int>(draws.size()), lead, record))
      return refuse(*fault);
    draws.push_back(record);
  }
  if (const auto& fault = records.Fault()) return Refused(*fault);
  if (draws.size() < std::size_t{kRingSize}) {
    const std::string held = draws.empty() ? "the file holds no draws"
                                           : "the file ends after " + CountText(static_cast<int>(draws.size())) +
                                                 (draws.size() == 1 ? " draw" : " draws");
    return Refused({endLine, 1, held + "; a draw history needs at least " + CountText(kRingSize)});
  }
  return {std::move(draws), {}};
}

}  // namespace tavimar::data
