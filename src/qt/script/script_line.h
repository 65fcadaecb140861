#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tavimar::qt {

// One line of a script, as its bytes came (without the line end), read into words.
struct ScriptLine {
  enum class Kind {
    Empty,    // blank, or a comment (# first)
    Command,  // command, arguments and rest are set
    Invalid,  // error says why
  };
  Kind kind = Kind::Empty;
  QString command;
  QStringList arguments;
  QString rest;  // everything after the command, for file names with blanks
  QString error;
};

// A line is UTF-8 text with no control character but tab; words are separated by blanks and tabs.
ScriptLine ParseScriptLine(QByteArrayView bytes);

// A word that should be a number.
struct ScriptNumber {
  enum class Form {
    Number,      // value is set
    OutOfRange,  // a whole number in decimal, but far beyond any value a command takes
    NotANumber,
  };
  Form form = Form::NotANumber;
  int value = 0;
};

ScriptNumber ParseScriptNumber(const QString& word);

// Text of the script as a message shows it: in double quotes, with quotes and backslashes
// escaped, and with every character that could act on a terminal or change how the text around
// it reads (control characters, Unicode format characters such as the bidirectional overrides,
// line and paragraph separators) written as an escape; cut after 80 characters, with "..." after
// the closing quote.
QString Quoted(const QString& text);

}  // namespace tavimar::qt
