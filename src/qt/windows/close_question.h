#pragma once

#include <QMessageBox>
#include <QWidget>

#include "shell/box.h"
#include "shell/shell.h"

namespace tavimar::qt {

// The question asked before a close would lose input (shell::CloseQuestionOf), over the screen
// that holds it and modal to it.
QMessageBox* CloseQuestion(const shell::Box& question, QWidget& screen);

// What the user answered in the box; closing it is Cancel.
shell::Shell::CloseAnswer AnswerOf(const QMessageBox& box);

}  // namespace tavimar::qt
