#pragma once

#include <QString>
#include <QWidget>

namespace tavimar::qt {

// How the user is told of a problem: in a message box, as a sentence, or, while a script runs the
// program, in a line on standard error that the script's caller sees.
enum class MessageOutput { Box, StandardError };

// Tells of the problem and waits until the user has read it; for start-up, before any window.
void TellAndWait(MessageOutput output, const QString& text);

// Tells of the problem in a box over `parent` (if there is one), which takes no input until the
// box is closed, and returns at once.
void Tell(MessageOutput output, const QString& text, QWidget* parent);

}  // namespace tavimar::qt
