#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimar::data {

// A place in a CSV text and what is wrong there, in plain words.
struct CsvFault {
  int line = 0;    // from 1
  int column = 0;  // the field, from 1
  std::string what;
};

// Reads CSV text (RFC 4180) one record at a time: fields separated by commas, records ended by
// LF, CR LF or CR; a field that starts with a quote runs to its closing quote and may hold commas,
// line ends and doubled quotes, each of which stands for one. A UTF-8 byte order mark at the start
// is skipped. A text that breaks these rules, holds a control character (other than tab and line
// ends) or is UTF-16 stops the reading with a fault.
//
// The text may come in pieces, so that a long one need not stand in memory whole: a piece that is
// not the last leaves a record that may go on after it unread, and the next piece starts with it.
class CsvRecords {
 public:
  // The whole text, or its first piece when `last` is false.
  explicit CsvRecords(std::string_view text, bool last = true);

  // Reads the next record; false at the end of the text, at a fault, or when the rest of a piece
  // that is not the last may be cut short (NeedsMore).
  bool Next();
  const std::optional<CsvFault>& Fault() const { return fault_; }
  bool NeedsMore() const { return needsMore_; }
  // Goes on with the next piece of the text, which starts with what was Rest().
  void Continue(std::string_view text, bool last);

  // The line the current record starts on, and the line after it.
  int Line() const { return line_; }
  int NextLine() const { return nextLine_; }

  // The text not read yet, and the way past a line of it that was read by other means: `length`
  // characters from Rest(), a whole line with its line end (LF or CR LF), or the rest of the text.
  std::string_view Rest() const { return text_.substr(pos_); }
  void SkipLine(std::size_t length) {
    pos_ += length;
    if (length > 0 && text_[pos_ - 1] == '\n') ++nextLine_;
  }

  std::size_t FieldCount() const { return fields_.size(); }
  // index 0 .. FieldCount() - 1: the field's text, unquoted.
  std::string_view Field(std::size_t index) const { return fields_[index]; }

 private:
  bool Start();
  bool Fail(int line, std::string what);
  bool FailInPlainField(char c);
  bool ReadQuoted();
  // Leaves the record that starts at `pos` on `line` for the next piece.
  bool CutShort(std::size_t pos, int line);

  std::string_view text_;
  bool last_ = true;
  bool started_ = false;  // the start of the text, with its byte order mark, has been read
  bool needsMore_ = false;
  std::size_t pos_ = 0;
  int line_ = 0;
  int nextLine_ = 1;
  // The fields of the current record: a plain one a view of the text itself, a quoted one a view
  // of chars_, which holds them with their doubled quotes made single. chars_ never needs more
  // room than the text (or piece) in hand, which it is given before the first quoted field of a
  // record, so that it never moves while a record's views are in use.
  std::string chars_;
  std::vector<std::string_view> fields_;
  std::optional<CsvFault> fault_;
};

}  // namespace tavimar::data
