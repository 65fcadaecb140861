#include "qt/user_message.h"

#include <QMessageBox>

#include "qt/text.h"
#include "qt/window_modality.h"
#include "shell/screen_table.h"
#include "system/standard_error.h"

namespace tavimar::qt {
namespace {

bool Printed(MessageOutput output, const QString& text) {
  if (output != MessageOutput::StandardError) return false;
  system::PrintError(text.toLocal8Bit().toStdString());
  return true;
}

// Titled as the window it stands over, or as the program. A box shows a sentence: a text as
// standard error has it starts with a capital letter there and ends with a stop.
QMessageBox* MessageBox(QString text, QWidget* parent) {
  const QString caption = parent != nullptr ? parent->windowTitle()
                                            : ToQString(shell::ScreenDefinitionOf(shell::ViewState::MainWindow).title);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  if (!text.endsWith('.')) text += '.';
  auto* box = new QMessageBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

}  // namespace

void TellAndWait(MessageOutput output, const QString& text) {
  if (Printed(output, text)) return;
  MessageBox(text, nullptr)->exec();
}

void Tell(MessageOutput output, const QString& text, QWidget* parent) {
  if (Printed(output, text)) return;
  OpenOverOwner(*MessageBox(text, parent));
}

}  // namespace tavimar::qt
