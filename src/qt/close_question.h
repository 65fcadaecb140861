#pragma once

#include <QMessageBox>
#include <QWidget>

#include "shell/screen_variant.h"
#include "shell/shell.h"

namespace tavimar::qt {

// The question asked before a close would lose input, over the screen that holds it and modal
// to it, titled as that screen: Save (when the input can be kept; the default button), Discard,
// and Cancel (the answer of Escape and of closing the box).
QMessageBox* CloseQuestion(const shell::UnsavedInput& input, QWidget& screen);

// What the user answered in the box.
shell::Shell::CloseAnswer AnswerOf(const QMessageBox& box);

}  // namespace tavimar::qt
