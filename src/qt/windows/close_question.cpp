/*
 * Turns a shell question into a message box and the clicked button back into the shell's answer.
 * One table pairs the two kinds of value and is searched both ways: by answer while the buttons
 * are added, by standard button when the result is read. The box deletes itself once closed, so
 * AnswerOf belongs in a handler of its finished signal.
 */
#include "qt/windows/close_question.h"

#include <QPushButton>
#include <algorithm>

#include "qt/windows/text.h"
#include "qt/windows/window_modality.h"

namespace tavimar::qt {
namespace {

// The standard button of each answer, which says its role to the style and to a reader.
struct StandardButtonOf {
  shell::BoxAnswer answer;
  QMessageBox::StandardButton standard;
};
// A question may offer only answers that have a row here, since CloseQuestion uses the row it
// finds at once.
constexpr StandardButtonOf kButtons[] = {
    {shell::BoxAnswer::Ok, QMessageBox::Ok},
    {shell::BoxAnswer::Save, QMessageBox::Save},
    {shell::BoxAnswer::Discard, QMessageBox::Discard},
    {shell::BoxAnswer::Cancel, QMessageBox::Cancel},
};

QMessageBox::Icon IconOf(shell::BoxIcon icon) {
  switch (icon) {
    case shell::BoxIcon::Warning:
      return QMessageBox::Warning;
    case shell::BoxIcon::Question:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

QMessageBox* CloseQuestion(const shell::Box& question, QWidget& screen) {
  auto* box = new QMessageBox(IconOf(question.icon), ToQString(question.caption), ToQString(question.text),
                              QMessageBox::NoButton, &screen);
  box->setAttribute(Qt::WA_DeleteOnClose);
  MakeModalToOwner(*box);
  // The captions are set, not left to the desktop's theme, which may call Discard otherwise.
  for (const shell::BoxButton& button : question.buttons) {
    QPushButton* added =
        box->addButton(std::ranges::find(kButtons, button.answer, &StandardButtonOf::answer)->standard);
    added->setText(ToQString(button.caption));
    if (button.answer == question.defaultAnswer) box->setDefaultButton(added);
    // Escape and the close box then count as a click on this button, so AnswerOf needs no case for
    // them.
    if (button.answer == question.escapeAnswer) box->setEscapeButton(added);
  }
  return box;
}

shell::Shell::CloseAnswer AnswerOf(const QMessageBox& box) {
  const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
  // With no button clicked, the standard button is NoButton, which has no row, and the answer
  // falls back to Cancel.
  const auto found = std::ranges::find(kButtons, clicked, &StandardButtonOf::standard);
  return shell::CloseAnswerOf(found != std::end(kButtons) ? found->answer : shell::BoxAnswer::Cancel);
}

}  // namespace tavimar::qt
