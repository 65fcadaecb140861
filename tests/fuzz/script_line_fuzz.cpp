// Any bytes as a script line: it is read as a command, a blank line or an error, and whatever of
// it a message echoes can neither act on a terminal nor turn the text around it.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "qt/script/script_line.h"

namespace {

// What Quoted must never let through.
bool IsUnsafe(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckQuoted(const QString& text) {
  const QString quoted = tavimar::qt::Quoted(text);
  Check(quoted.startsWith('"'));
  for (const char32_t c : quoted.toUcs4()) Check(!IsUnsafe(c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tavimar::qt::ScriptLine;
  using tavimar::qt::ScriptNumber;
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  const ScriptLine line = tavimar::qt::ParseScriptLine(bytes);
  CheckQuoted(QString::fromUtf8(bytes));
  switch (line.kind) {
    case ScriptLine::Kind::Invalid:
      Check(!line.error.isEmpty());
      for (const char32_t c : line.error.toUcs4()) Check(!IsUnsafe(c));
      break;
    case ScriptLine::Kind::Command:
      Check(!line.command.isEmpty() && !line.command.contains(' ') && !line.command.contains('\t'));
      for (const QString& word : line.arguments) {
        Check(!word.isEmpty());
        const ScriptNumber number = tavimar::qt::ParseScriptNumber(word);
        // A number written in decimal reads back as the same number.
        if (number.form == ScriptNumber::Form::Number) {
          Check(tavimar::qt::ParseScriptNumber(QString::number(number.value)).value == number.value);
        }
      }
      break;
    case ScriptLine::Kind::Empty:
      break;
  }
  return 0;
}
