#include "qt/file_question.h"

#include <QFileDialog>

namespace tavimar::qt {

void AskForFile(QWidget& parent, const FileQuestion& question, std::function<void(const QString& path)> chosen) {
  // Not QFileDialog's static functions, whose loop of their own would outlive a window that is
  // closed meanwhile (a termination request).
  auto* dialog = new QFileDialog(&parent, question.caption, question.path, question.filter);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(question.suffix);
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                   [chosen = std::move(chosen)](const QString& path) { chosen(path); });
  dialog->open();
}

}  // namespace tavimar::qt
