/*
 * Builds the box that asks about unsaved input before a close, and turns the button clicked in it
 * into the shell's answer. CloseQuestion returns the box without showing it.
 */
#include "qt/close_question.h"

#include <QPushButton>

#include "qt/text.h"
#include "qt/window_modality.h"

namespace tavimar::qt {

QMessageBox* CloseQuestion(const shell::UnsavedInput& input, QWidget& screen) {
  auto* box = new QMessageBox(QMessageBox::Question, screen.windowTitle(), ToQString(input.question),
                              QMessageBox::NoButton, &screen);
  // The box deletes itself once closed, so AnswerOf has to read it before then, for instance when
  // it finishes.
  box->setAttribute(Qt::WA_DeleteOnClose);
  MakeModalToOwner(*box);
  // The captions are set, not left to the desktop's theme, which may call Discard otherwise.
  QPushButton* save = nullptr;
  if (input.save) {
    save = box->addButton(QMessageBox::Save);
    save->setText(QMessageBox::tr("&Save"));
  }
  box->addButton(QMessageBox::Discard)->setText(QMessageBox::tr("&Discard"));
  QPushButton* cancel = box->addButton(QMessageBox::Cancel);
  cancel->setText(QMessageBox::tr("&Cancel"));
  // With no Save button the default falls on Cancel, so that Enter alone does not discard the
  // input.
  box->setDefaultButton(save != nullptr ? save : cancel);
  box->setEscapeButton(cancel);
  return box;
}

shell::Shell::CloseAnswer AnswerOf(const QMessageBox& box) {
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save:
      return shell::Shell::CloseAnswer::Save;
    case QMessageBox::Discard:
      return shell::Shell::CloseAnswer::Discard;
    // With no button clicked, clickedButton() is null and standardButton() gives NoButton, which
    // ends here as Cancel.
    default:
      return shell::Shell::CloseAnswer::Cancel;
  }
}

}  // namespace tavimar::qt
