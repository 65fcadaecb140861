#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "data/csv/csv_columns.h"
#include "data/csv/csv_dates.h"
#include "data/csv/csv_records.h"
#include "data/csv/draw_csv.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/number_set.h"

namespace tavimar::data {
namespace {

constexpr int kNone = DrawColumns::kNone;

CsvDraws Refused(const CsvFault& fault) {
  CsvDraws refused;
  refused.error = FaultText(fault);
  return refused;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A field of digits only, as a number; -1 for anything else. Its value may not pass 99 999, more
// than any value of the format needs, so that it cannot overflow: leading zeros aside, five digits.
int WholeNumber(std::string_view field) {
  while (field.size() > 1 && field.front() == '0') field.remove_prefix(1);
  if (field.empty() || field.size() > 5) return -1;
  int value = 0;
  for (const char c : field) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The decimal point or comma of a field written as a decimal number, "7.0"; 0 for any other.
char DecimalMark(std::string_view field) {
  const std::size_t mark = field.find_first_of(".,");
  if (mark == 0 || mark == std::string_view::npos || mark + 1 == field.size()) return 0;
  const auto digits = [](std::string_view part) { return std::ranges::all_of(part, IsDigit); };
  return digits(field.substr(0, mark)) && digits(field.substr(mark + 1)) ? field[mark] : 0;
}

// Whether a field is a weekday's name in any letter case. The names are letters only, and a letter
// and its capital differ in bit 5 alone.
bool IsWeekday(std::string_view field, int weekday) {
  const std::string_view name = DayName(weekday);
  if (field.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if ((field[i] | 0x20) != (name[i] | 0x20)) return false;
  }
  return true;
}

std::string SeparatorsName(char separator) {
  return separator == ';' ? "semicolons" : separator == '\t' ? "tabs" : "commas";
}

// A line with the wrong number of fields may be one separated by something else than the file.
std::optional<CsvFault> SeparatorFault(const CsvRecords& records) {
  for (std::size_t i = 0; i < records.FieldCount(); ++i) {
    for (const char c : records.Field(i)) {
      if (c == records.Separator() || (c != ',' && c != ';' && c != '\t')) continue;
      const std::string name = c == ',' ? "comma" : c == ';' ? "semicolon" : "tab";
      return CsvFault{records.Line(), static_cast<int>(i) + 1,
                      "this field holds a " + name + ", but the fields of this file are separated by " +
                          SeparatorsName(records.Separator()) + ", as on its first line"};
    }
  }
  return std::nullopt;
}

bool IsBlank(const CsvRecords& records) {
  for (std::size_t i = 0; i < records.FieldCount(); ++i) {
    if (!records.Field(i).empty()) return false;
  }
  return true;
}

// The dates of the draws, read in order: each stepped to from the one before where it can be.
class CalendarCursor {
 public:
  const DrawDate& Date(int drawIndex) {
    if (drawIndex != index_) {
      date_ = drawIndex == index_ + 1 ? NextDrawDate(index_, date_) : DrawDateOf(drawIndex);
      index_ = drawIndex;
    }
    return date_;
  }

 private:
  int index_ = 0;
  DrawDate date_ = DrawDateOf(0);
};

// One way to read the places of a file's draws: the notation of its dates, the DrawIndex of its
// first row, and whether its rows go up or down. A file whose dates read in two notations is read
// both ways until its rows tell which one holds.
struct Reading {
  std::optional<DateNotation> notation;  // none for a file without dates
  int first = 0;
  int step = 0;  // 1 oldest first, -1 newest first; 0 until the second row shows it
  CalendarCursor calendar;
};

// The rows of a file of draws, read one at a time after its header.
class DrawRows {
 public:
  explicit DrawRows(const CsvRecords& records) : records_(records) {}

  // Reads the record in hand: the header, or the next draw.
  std::optional<CsvFault> Read();
  // The draws read, once the text has ended on line `endLine`.
  CsvDraws Finish(int endLine);

 private:
  std::optional<CsvFault> ReadHeader();
  std::optional<CsvFault> ReadRowNumber();
  std::optional<CsvFault> ReadDrawNumber();
  std::optional<CsvFault> StartReadings();
  std::optional<CsvFault> ReadPlace(Reading& reading);
  std::optional<CsvFault> ReadNumbers();

  CsvFault Fault(int column, std::string what) const { return {records_.Line(), column + 1, std::move(what)}; }
  std::string_view Field(int column) const { return records_.Field(static_cast<std::size_t>(column)); }
  // The date of `drawIndex` as the file writes its dates, "Monday 1997/08/04", or in ISO 8601.
  std::string DateOf(Reading& reading, int drawIndex) const;
  // A row past the last draw a history holds, in a file that starts with draw `first`.
  CsvFault TooMany(int column, int first) const;

  const CsvRecords& records_;
  std::optional<DrawColumns> columns_;
  bool hasHeader_ = false;
  int row_ = 0;  // the draw's row, from 0
  int rowBase_ = 0;
  int drawNumber_ = 0;  // what the draw column says of this row
  int first_ = 0;       // and said of the first row
  int step_ = 0;
  std::vector<Reading> readings_;
  std::vector<DrawRecord> draws_;
  std::vector<int> lines_;
};

std::optional<CsvFault> DrawRows::Read() {
  std::size_t count = records_.FieldCount();
  if (!columns_) {
    if (count > 1 && records_.Field(count - 1).empty()) --count;  // a trailing separator
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back(records_.Field(i));
    if (NamesColumns(names)) {
      std::variant<DrawColumns, CsvFault> header = data::ReadHeader(names, records_.Line());
      if (const auto* fault = std::get_if<CsvFault>(&header)) return *fault;
      columns_ = std::get<DrawColumns>(header);
      hasHeader_ = true;
      return std::nullopt;
    }
    columns_ = DrawColumns{};
    count = records_.FieldCount();
  }
  const DrawColumns& columns = *columns_;
  if (count == columns.fields + 1 && records_.Field(count - 1).empty()) --count;
  if (count != columns.fields) {
    const CsvFault fault{records_.Line(), static_cast<int>(std::min(count, columns.fields)) + 1,
                         "the line holds " + std::to_string(count) + (count == 1 ? " field" : " fields") + ", but " +
                             (hasHeader_ ? "the header names " + std::to_string(columns.fields) + " columns"
                                         : "a file without a header holds the five numbers of a draw a line")};
    return SeparatorFault(records_).value_or(fault);
  }
  if (const auto fault = ReadRowNumber()) return fault;
  if (const auto fault = ReadDrawNumber()) return fault;
  if (row_ == 0) {
    if (const auto fault = StartReadings()) return fault;
  }
  // Each reading that this row agrees with goes on; when none does, the first one's fault is the
  // file's.
  std::optional<CsvFault> firstFault;
  std::size_t kept = 0;
  for (Reading& reading : readings_) {
    std::optional<CsvFault> fault = ReadPlace(reading);
    if (!fault) {
      if (&readings_[kept] != &reading) readings_[kept] = std::move(reading);
      ++kept;
    } else if (!firstFault) {
      firstFault = std::move(fault);
    }
  }
  if (kept == 0) return firstFault;
  readings_.resize(kept);
  if (const auto fault = ReadNumbers()) return fault;
  lines_.push_back(records_.Line());
  ++row_;
  return std::nullopt;
}

std::optional<CsvFault> DrawRows::ReadRowNumber() {
  const int column = columns_->rowNumber;
  if (column == kNone) return std::nullopt;
  const std::string_view field = Field(column);
  const int number = WholeNumber(field);
  if (row_ == 0 && (number == 0 || number == 1)) rowBase_ = number;
  if (row_ == 0 && rowBase_ != number) {
    return Fault(column, ShownField(field) +
                             " stands where the row number 0 or 1 belongs; the unnamed first column counts the rows "
                             "from 0 or from 1");
  }
  const int expected = rowBase_ + row_;
  if (number == expected) return std::nullopt;
  return Fault(column, ShownField(field) + " stands where the row number " + std::to_string(expected) +
                           " belongs; the unnamed first column counts the rows " + std::to_string(rowBase_) + ", " +
                           std::to_string(rowBase_ + 1) + ", " + std::to_string(rowBase_ + 2) + ", ... with no gap");
}

CsvFault DrawRows::TooMany(int column, int first) const {
  return Fault(
      column,
      first == 0 ? "the file holds more than " + CountText(kMaxDrawCount) + " draws, the most a draw history can hold"
                 : "the file goes on past draw " + CountText(kMaxDrawCount - 1) + ", the last a draw history can hold");
}

std::optional<CsvFault> DrawRows::ReadDrawNumber() {
  const int column = columns_->draw;
  if (column == kNone) return std::nullopt;
  const std::string_view field = Field(column);
  const int number = WholeNumber(field);
  if (row_ == 0) {
    if (number < 0) {
      return Fault(column,
                   ShownField(field) + " is not a draw number; the draw column numbers the draws from 0, the first");
    }
    if (number >= kMaxDrawCount) {
      return Fault(column, ShownField(field) + " is past draw " + CountText(kMaxDrawCount - 1) +
                               ", the last a draw history can hold");
    }
    drawNumber_ = first_ = number;
    return std::nullopt;
  }
  if (row_ == 1) step_ = number >= 0 && number < first_ ? -1 : 1;
  const int expected = first_ + step_ * row_;
  if (expected >= kMaxDrawCount) return TooMany(column, first_);
  if (expected < 0) {
    return Fault(column, "the rows before this one reach back to draw 0, the first draw; none comes before it");
  }
  if (number != expected) {
    const auto counted = [this](int k) { return std::to_string(first_ + step_ * k); };
    return Fault(column, ShownField(field) + " stands where draw " + std::to_string(expected) +
                             " belongs; the draw column counts " + counted(0) + ", " + counted(1) + ", " + counted(2) +
                             ", ... with no gap");
  }
  drawNumber_ = number;
  return std::nullopt;
}

// The first row gives the ways the file may be read: the notations its date may be in, and for a
// file without draw numbers, the draw each of them gives.
std::optional<CsvFault> DrawRows::StartReadings() {
  const int column = columns_->date;
  if (column == kNone) {
    readings_.push_back({std::nullopt, first_, columns_->draw == kNone ? 1 : 0, {}});
    return std::nullopt;
  }
  const std::string_view field = Field(column);
  const std::vector<DateNotation> notations = NotationsOf(field);
  if (notations.empty()) {
    return Fault(column, ShownField(field) +
                             " is no date in a form that can be read: year-month-day (1991-10-04), year/month/day, "
                             "day.month.year, day/month/year or month/day/year, with -, / or . between the parts");
  }
  std::optional<CsvFault> firstFault;
  for (const DateNotation notation : notations) {
    const std::optional<CalendarDay> day = ReadDate(field, notation);
    if (!day) continue;
    Reading reading{notation, first_, 0, {}};
    if (columns_->draw != kNone) {
      readings_.push_back(reading);
      continue;
    }
    // Placed by its date: the draw on that day.
    const int drawIndex = FirstDrawFrom(day->year, day->month, day->day);
    if (drawIndex < kMaxDrawCount && IsDate(*day, reading.calendar.Date(drawIndex))) {
      reading.first = drawIndex;
      readings_.push_back(reading);
    } else if (!firstFault) {
      const std::string shown = ShownField(field);
      firstFault = drawIndex == 0 ? Fault(column, shown + " is before the first draw, on " + DateOf(reading, 0))
                   : drawIndex >= kMaxDrawCount
                       ? Fault(column, shown + " is after the last draw a history can hold, on " +
                                           DateOf(reading, kMaxDrawCount - 1))
                       : Fault(column, shown + " is no draw's date: the draws around it fall on " +
                                           DateOf(reading, drawIndex - 1) + " and " + DateOf(reading, drawIndex));
    }
  }
  if (!readings_.empty()) return std::nullopt;
  if (firstFault) return firstFault;
  return Fault(column, ShownField(field) + " is no date in the form " + NotationNames(notations));
}

std::string DrawRows::DateOf(Reading& reading, int drawIndex) const {
  const DrawDate& date = reading.calendar.Date(drawIndex);
  const std::string weekday(DayName(date.weekday));
  if (!reading.notation) return weekday + " " + IsoDateText(date);
  return weekday + " " + DateIn(date, *reading.notation, Field(columns_->date));
}

// Where this row's draw stands under `reading`, and whether its date and weekday are that draw's.
std::optional<CsvFault> DrawRows::ReadPlace(Reading& reading) {
  const DrawColumns& columns = *columns_;
  const auto noDate = [this, &reading] {
    return Fault(columns_->date,
                 ShownField(Field(columns_->date)) + " is no date in the form " + NotationName(*reading.notation));
  };
  // The day is compared with the draw's, and only one that is not the draw's is looked at closer.
  std::optional<CalendarDay> day;
  if (reading.notation) {
    day = ReadDay(Field(columns.date), *reading.notation);
    if (!day) return noDate();
  }
  int drawIndex = drawNumber_;
  if (columns.draw == kNone) {
    if (reading.step == 0 && row_ == 1) {
      // The second row's date is the draw after the first one's, or the draw before it.
      if (!IsRealDay(*day)) return noDate();
      const int next = FirstDrawFrom(day->year, day->month, day->day);
      reading.step = next == reading.first - 1 && IsDate(*day, reading.calendar.Date(next)) ? -1 : 1;
    }
    drawIndex = reading.first + reading.step * row_;
    if (drawIndex >= kMaxDrawCount) return TooMany(reading.notation ? columns.date : 0, reading.first);
    if (drawIndex < 0) {
      return Fault(columns.date, "the rows before this one reach back to the first draw, on " + DateOf(reading, 0) +
                                     "; none comes before it");
    }
  } else {
    reading.first = first_;
    reading.step = step_;
  }
  const DrawDate date = reading.calendar.Date(drawIndex);
  if (day && !IsDate(*day, date)) {
    if (!IsRealDay(*day)) return noDate();
    const std::string shown = ShownField(Field(columns.date));
    if (columns.draw != kNone) {
      return Fault(columns.date, shown + " is not the date of draw " + std::to_string(drawIndex) + ", which falls on " +
                                     DateOf(reading, drawIndex));
    }
    // Without draw numbers, the row before names the draw this one must be.
    const std::string before = DateOf(reading, drawIndex - reading.step);
    return Fault(columns.date, shown + " is not the date of the draw " + (reading.step > 0 ? "after " : "before ") +
                                   before + ", which falls on " + DateOf(reading, drawIndex));
  }
  if (columns.weekday != kNone) {
    const std::string_view field = Field(columns.weekday);
    if (!field.empty() && !IsWeekday(field, date.weekday)) {
      return Fault(columns.weekday, ShownField(field) + " is not the weekday of draw " + std::to_string(drawIndex) +
                                        ", which falls on " + DateOf(reading, drawIndex));
    }
  }
  return std::nullopt;
}

std::optional<CsvFault> DrawRows::ReadNumbers() {
  DrawRecord record;
  NumberSet numbers;
  for (std::size_t k = 0; k < std::size_t{kNumbersPerDraw}; ++k) {
    const int column = columns_->numbers[k];
    const std::string_view field = Field(column);
    const int number = WholeNumber(field);
    switch (numbers.Insert(number)) {
      case NumberSet::Insertion::OutOfRange:
        if (const char mark = DecimalMark(field)) {
          return Fault(column, ShownField(field) + " is written with a decimal " + (mark == '.' ? "point" : "comma") +
                                   "; the numbers of a draw are whole numbers from 1 to 35");
        }
        return Fault(column, ShownField(field) + " is not a whole number from 1 to 35");
      case NumberSet::Insertion::Repeated:
        return Fault(column, std::to_string(number) + " appears twice in this draw");
      case NumberSet::Insertion::Added:
        break;
    }
    record.numbers[k] = static_cast<std::uint8_t>(number);
  }
  draws_.push_back(record);
  return std::nullopt;
}

CsvDraws DrawRows::Finish(int endLine) {
  if (draws_.empty())
    return Refused({endLine, 1, "the file holds no draws; a draw history needs at least " + CountText(kRingSize)});
  const DrawColumns& columns = *columns_;
  const Reading& reading = readings_.front();
  // Two readings of the dates that both hold put the draws in different places: the file does
  // not tell which.
  if (readings_.size() > 1 && (readings_[1].first != reading.first || readings_[1].step != reading.step)) {
    const std::size_t row = reading.step < 0 ? draws_.size() - 1 : 0;
    return Refused({lines_[row], columns.date + 1,
                    "the dates of this file are dates of draws both as " + NotationName(*reading.notation) +
                        " and as " + NotationName(*readings_[1].notation) +
                        "; a draw column, or more rows, would tell which"});
  }
  CsvDraws parsed;
  parsed.firstDraw = reading.first;
  if (reading.step < 0) {
    std::ranges::reverse(draws_);
    std::ranges::reverse(lines_);
    parsed.firstDraw = reading.first - static_cast<int>(draws_.size()) + 1;
  }
  if (parsed.firstDraw == 0 && draws_.size() < std::size_t{kRingSize}) {
    return Refused({endLine, 1,
                    "the file ends after " + CountText(static_cast<int>(draws_.size())) +
                        (draws_.size() == 1 ? " draw" : " draws") + "; a draw history needs at least " +
                        CountText(kRingSize)});
  }
  parsed.draws = std::move(draws_);
  parsed.lines = std::move(lines_);
  parsed.datedByCalendar = columns.draw == kNone && columns.date == kNone;
  parsed.placeColumn = (columns.draw != kNone ? columns.draw : columns.date != kNone ? columns.date : 0) + 1;
  parsed.numbersColumn = columns.numbers[0] + 1;
  return parsed;
}

}  // namespace

std::string CountText(int count) {
  std::string text = std::to_string(count);
  for (auto i = static_cast<std::ptrdiff_t>(text.size()) - 3; i > 0; i -= 3)
    text.insert(static_cast<std::size_t>(i), 1, ' ');
  return text;
}

CsvDraws ParseDrawCsv(std::string_view text) {
  ByteSource source = ByteSource::OfText(text);
  return ParseDrawCsv(source);
}

CsvDraws ParseDrawCsv(ByteSource& source) {
  CsvRecords records(source);
  DrawRows rows(records);
  int blankLine = 0;  // the first of the blank lines after the last draw
  int endLine = 1;    // the line after the last one read
  while (records.Next()) {
    if (IsBlank(records)) {
      if (blankLine == 0) blankLine = records.Line();
      continue;
    }
    if (blankLine != 0)
      return Refused({blankLine, 1, "this line is blank, but blank lines may only follow the last draw"});
    endLine = records.NextLine();
    if (const auto fault = rows.Read()) return Refused(*fault);
  }
  if (const auto& fault = records.Fault()) return Refused(*fault);
  return rows.Finish(endLine);
}

}  // namespace tavimar::data
