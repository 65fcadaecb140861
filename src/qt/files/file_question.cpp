/*
 * Opens a file dialog without blocking and ties it to the folder remembered for the kind of file,
 * which sets where it starts and is updated by each choice.
 */
#include "qt/files/file_question.h"

#include <QDir>
#include <QFileDialog>

namespace tavimar::qt {

// A slash would be read as a folder: "Odds/Evens" with "png" becomes "Odds-Evens.png".
QString FileNameOf(QString title, const QString& suffix) { return title.replace('/', '-') + "." + suffix; }

void AskForFile(QWidget& parent, const FileQuestion& question, std::function<void(const QString& path)> chosen) {
  const QString remembered = RememberedFolder(question.kind);
  const QString folder = remembered.isEmpty() ? question.folder : remembered;
  // With no name to offer, the dialog starts in the folder itself.
  const QString start = question.name.isEmpty() ? folder : QDir(folder).filePath(question.name);
  // Not QFileDialog's static functions, whose loop of their own would outlive a window that is
  // closed meanwhile (a termination request).
  auto* dialog = new QFileDialog(&parent, question.caption, start, question.filter);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDefaultSuffix(question.suffix);
  QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                   [kind = question.kind, chosen = std::move(chosen)](const QString& path) {
                     // Remembered before `chosen` runs, so the folder is kept even if writing or
                     // reading the file then fails.
                     RememberFolderOf(kind, path);
                     chosen(path);
                   });
  dialog->open();
}

}  // namespace tavimar::qt
