/*
 * Reports a problem either as a line on standard error or as a message box, and builds the boxes
 * for messages and questions. TellAndWait and Tell both try Printed first and build a box only
 * when it declines, so one call never does both.
 */
#include "qt/windows/user_message.h"

#include "qt/windows/text.h"
#include "qt/windows/window_modality.h"
#include "shell/screen_table.h"
#include "shell/sentence.h"
#include "system/standard_error.h"

namespace tavimar::qt {
namespace {

bool Printed(MessageOutput output, const QString& message) {
  if (output != MessageOutput::StandardError) return false;
  system::PrintError(message.toLocal8Bit().toStdString());
  return true;
}

}  // namespace

QMessageBox* MessageBox(QMessageBox::Icon icon, const QString& message, QWidget* parent) {
  const QString caption = parent != nullptr ? parent->windowTitle()
                                            : ToQString(shell::ScreenDefinitionOf(shell::ViewState::MainWindow).title);
  auto* box = new QMessageBox(icon, caption, QString::fromStdString(shell::Sentence(message.toStdString())),
                              QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

QMessageBox* QuestionBox(const QString& question, QWidget& parent) {
  auto* box = new QMessageBox(QMessageBox::Question, parent.windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                              &parent);
  // Enter pressed without reading answers No, so Yes takes a deliberate choice.
  box->setDefaultButton(QMessageBox::No);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

void TellAndWait(MessageOutput output, const QString& message) {
  if (Printed(output, message)) return;
  // exec() runs its own event loop until the box is closed and then honours the delete-on-close
  // attribute itself, so the box is gone when it returns.
  MessageBox(QMessageBox::Warning, message, nullptr)->exec();
}

void Tell(MessageOutput output, const QString& message, QWidget* parent) {
  if (Printed(output, message)) return;
  OpenOverOwner(*MessageBox(QMessageBox::Warning, message, parent));
}

}  // namespace tavimar::qt
