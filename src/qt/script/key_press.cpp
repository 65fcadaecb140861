#include "qt/script/key_press.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>

namespace tavimar::qt {
namespace {

// The text a key types: the printable characters, as the keyboard gives them without Ctrl or
// Alt; nothing for the other keys.
QString TextOf(QKeyCombination key) {
  const int code = key.key();
  const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
  if (code < Qt::Key_Space || code > Qt::Key_AsciiTilde || (modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
    return {};
  }
  const QChar character(code);
  return modifiers & Qt::ShiftModifier ? QString(character) : QString(character.toLower());
}

}  // namespace

std::optional<QKeyCombination> KeyOfName(const QString& name) {
  const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return std::nullopt;
  return sequence[0];
}

void PressKey(QWidget& target, QKeyCombination key) {
  const QString text = TextOf(key);
  QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
  const QPointer<QWidget> pressed(&target);
  QApplication::sendEvent(&target, &press);
  if (pressed.isNull()) return;
  QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), text);
  QApplication::sendEvent(&target, &release);
}

}  // namespace tavimar::qt
