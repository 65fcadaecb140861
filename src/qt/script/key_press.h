#pragma once

#include <QKeyCombination>
#include <QString>
#include <QWidget>
#include <optional>

namespace tavimar::qt {

// The key that a name stands for: one of Qt's portable key names (Left, PgDown, F1, Esc or
// Escape, Return, Space, 1, A, ...), with Alt+, Ctrl+, Shift+ or Meta+ before it, in any case.
// None for anything else.
std::optional<QKeyCombination> KeyOfName(const QString& name);

// Presses and releases the key on `target` as the keyboard does: the events go to it, and on to
// the widgets it sits in as far as none of them takes them.
void PressKey(QWidget& target, QKeyCombination key);

}  // namespace tavimar::qt
