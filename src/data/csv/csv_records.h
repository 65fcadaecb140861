#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/byte_source.h"

namespace tavimar::data {

// A place in a CSV text and what is wrong there, in plain words.
struct CsvFault {
  int line = 0;    // from 1
  int column = 0;  // the field, from 1
  std::string what;
};

// The fault as a message shows it: "line 5: what is wrong (column 4)".
std::string FaultText(const CsvFault& fault);

// A field as a message shows it: as it stands when it is plain, else quoted as in a CSV file so
// that blanks show; "an empty field" for none, a byte that is not text as '?', a long field cut
// short.
std::string ShownField(std::string_view field);

// Reads CSV text (RFC 4180, as spreadsheets write it) one record at a time from a ByteSource:
// records ended by LF, CR LF or CR; fields separated by a comma, a semicolon or a tab, whichever
// of them comes first outside quotes on the first line, the same on every line. A field that
// starts with a quote runs to its closing quote and may hold separators, line ends and doubled
// quotes, each of which stands for one. Blanks around a field, and around the quotes of a quoted
// one, are not part of it. A UTF-8 byte order mark at the start is skipped. A text that breaks
// these rules, holds a control character (other than tab and line ends) or is UTF-16 or UTF-32
// stops the reading with a fault.
class CsvRecords {
 public:
  explicit CsvRecords(ByteSource& source);

  // Reads the next record; false at the end of the text or at a fault.
  bool Next();
  const std::optional<CsvFault>& Fault() const { return fault_; }

  // The line the current record starts on, and the line after it.
  int Line() const { return line_; }
  int NextLine() const { return nextLine_; }
  // The separator of the fields: ',' until a record has shown another.
  char Separator() const { return separator_ == 0 ? ',' : separator_; }

  std::size_t FieldCount() const { return fields_.size(); }
  // index 0 .. FieldCount() - 1: the field's text, unquoted, valid until the next record is read.
  std::string_view Field(std::size_t index) const { return fields_[index]; }

 private:
  enum class Scan { Done, Cut, Failed };

  bool Start();
  Scan ScanRecord(std::string_view text);
  Scan ReadQuoted(std::string_view text, std::size_t& pos, int& line);
  bool Fail(int line, std::string what);

  ByteSource& source_;
  bool started_ = false;  // the start of the text, with its byte order mark, has been read
  char separator_ = 0;    // none until the first record shows it
  std::size_t recordLength_ = 0;
  int line_ = 0;
  int nextLine_ = 1;
  // The fields of the current record: a plain one a view of the source's unread bytes, which stay
  // where they are until the record is consumed (a record cut short by the end of what was read
  // is read anew, the buffer moved, once more is there); a quoted one with doubled quotes a view
  // of chars_, which holds it with each made single. chars_ never needs more room than the text
  // in hand, which it is given before the first such field of a record, so that it never moves
  // while a record's views are in use.
  std::string chars_;
  std::vector<std::string_view> fields_;
  std::optional<CsvFault> fault_;
};

}  // namespace tavimar::data
