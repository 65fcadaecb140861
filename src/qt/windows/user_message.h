#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace tavimar::qt {

// How the user is told of a problem: in a message box, as a sentence, or, while a script runs the
// program, in a line on standard error that the script's caller sees.
enum class MessageOutput { Box, StandardError };

// Tells of the problem and waits until the user has read it; for start-up, before any window.
void TellAndWait(MessageOutput output, const QString& message);

// Tells of the problem in a box over `parent` (if there is one), which takes no input until the
// box is closed, and returns at once.
void Tell(MessageOutput output, const QString& message, QWidget* parent);

// The box that shows a message (shell::Sentence makes it a sentence), with an OK button, over
// `parent` and titled as it, or as the program's main window where there is none; it goes once
// it is closed. Not shown yet.
QMessageBox* MessageBox(QMessageBox::Icon icon, const QString& message, QWidget* parent);
// The box that asks a question, as it stands, with Yes and No (No the default) over `parent`,
// titled as it; it goes once it is answered. Not shown yet.
QMessageBox* QuestionBox(const QString& question, QWidget& parent);

}  // namespace tavimar::qt
