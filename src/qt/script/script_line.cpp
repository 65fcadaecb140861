/*
 * Reads one raw script line into a command with its arguments, reads words as numbers, and quotes
 * script text for messages. Parsing refuses bad UTF-8 first, then control characters, and only
 * then splits into words, so a command never holds either.
 */
#include "qt/script/script_line.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace tavimar::qt {
namespace {

bool IsControl(QChar c) { return c.category() == QChar::Other_Control && c != '\t'; }

// Characters that show nothing of their own but change what is around them.
bool IsInvisible(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

}  // namespace

ScriptLine ParseScriptLine(QByteArrayView bytes) {
  ScriptLine line;
  // Stateless makes a sequence cut off at the end of the line an error instead of keeping it for a
  // next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) {
    line.kind = ScriptLine::Kind::Invalid;
    line.error = "the line is not UTF-8 text";
    return line;
  }
  if (std::any_of(text.begin(), text.end(), IsControl)) {
    line.kind = ScriptLine::Kind::Invalid;
    line.error = "the line holds a control character: " + Quoted(text);
    return line;
  }
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty() || trimmed.startsWith('#')) return line;
  static const QRegularExpression kBlanks("[ \t]+");
  const QStringList words = trimmed.split(kBlanks, Qt::SkipEmptyParts);
  line.kind = ScriptLine::Kind::Command;
  line.command = words.front();
  line.arguments = words.mid(1);
  // Taken from the line, not joined from the words, so inner blanks survive: `open a  b.txt` gives
  // the arguments `a` and `b.txt`, but the rest `a  b.txt`.
  line.rest = trimmed.mid(line.command.size()).trimmed();
  return line;
}

ScriptNumber ParseScriptNumber(const QString& word) {
  bool ok = false;
  const int value = word.toInt(&ok, 10);
  if (ok) return {ScriptNumber::Form::Number, value};
  // toInt fails alike for 99999999999 and 12x; the pattern tells them apart as OutOfRange and
  // NotANumber.
  static const QRegularExpression kWholeNumber("^[+-]?[0-9]+$");
  return {kWholeNumber.match(word).hasMatch() ? ScriptNumber::Form::OutOfRange : ScriptNumber::Form::NotANumber, 0};
}

QString Quoted(const QString& text) {
  constexpr qsizetype kShownCharacters = 80;
  qsizetype shownCount = std::min(text.size(), kShownCharacters);
  if (shownCount < text.size() && text[shownCount - 1].isHighSurrogate()) --shownCount;  // keep pairs whole
  QString quoted = "\"";
  for (const char32_t c : text.first(shownCount).toUcs4()) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += QChar(c);
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (QChar::category(c) == QChar::Other_Control) {
      quoted += QString("\\x%1").arg(static_cast<uint>(c), 2, 16, QChar('0'));
    } else if (IsInvisible(c)) {
      quoted += c > 0xFFFF ? QString("\\U%1").arg(static_cast<uint>(c), 8, 16, QChar('0'))
                           : QString("\\u%1").arg(static_cast<uint>(c), 4, 16, QChar('0'));
    } else {
      quoted += QString::fromUcs4(&c, 1);
    }
  }
  quoted += '"';
  // The dots stand outside the quotes, so a cut text differs from one that itself ends in dots.
  if (shownCount < text.size()) quoted += "...";
  return quoted;
}

}  // namespace tavimar::qt
