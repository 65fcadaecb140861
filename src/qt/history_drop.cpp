/*
 * Brings a file of draws in as the new history, either from a drag onto the main window or from a
 * direct call. The event filter judges the drag, Import reads the file, and Ask ends in a single
 * message or a yes-or-no question. What follows an answer runs from the box's finished signal, not
 * after the call that opens it.
 */
#include "qt/history_drop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>
#include <utility>

#include "data/draw_import.h"
#include "data/store_file.h"
#include "qt/text.h"
#include "qt/window_modality.h"
#include "shell/history_import.h"

namespace tavimar::qt {
namespace {

// The one local file that a drag carries, if it carries exactly one and it is no folder, device
// or pipe (which would hold the window until something wrote to it); one that is gone by now is
// taken, and said so.
QString DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  // The empty string is the refusal that the drag and drop cases test for.
  return !file.exists() || file.isFile() ? file.filePath() : QString();
}

}  // namespace

HistoryDrop::HistoryDrop(shell::Shell& shell, QWidget& mainWindow, std::string dataFile)
    : QObject(&mainWindow), shell_(shell), mainWindow_(mainWindow), dataFile_(std::move(dataFile)) {
  // Qt sends drag events only to a widget that accepts drops; the filter then sees them before the
  // window does.
  mainWindow.setAcceptDrops(true);
  mainWindow.installEventFilter(this);
}

bool HistoryDrop::Accepting() const {
  return shell_.State().viewState == shell::ViewState::MainWindow && QApplication::activeModalWidget() == nullptr;
}

bool HistoryDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &mainWindow_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (Accepting() && !DraggedFile(drag->mimeData()).isEmpty()) {
        drag->acceptProposedAction();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedFile(drop->mimeData());
      // Checked again, since a modal window may have opened after the drag was accepted.
      if (!Accepting() || path.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      Import(path);
      return true;
    }
    default:
      return false;
  }
}

void HistoryDrop::Import(const QString& path) {
  // Read on the calling thread; a failure travels in the result's error, which Ask shows.
  Ask(path, data::ReadImportFile(QFile::encodeName(path).toStdString()));
}

// Each check returns early, so the replacement is only taken from a file that was read, passed the
// check and differs from the history. A caller with more files, as HandOver, goes on from `ended`.
void HistoryDrop::Ask(const QString& path, data::ImportFile read, std::function<void()> ended) {
  const std::string fileName = QFile::encodeName(QFileInfo(path).fileName()).toStdString();
  const auto tell = [this](QMessageBox::Icon icon, const QString& text, const std::function<void()>& closed) {
    // Deletes itself on close, so no pointer to it is kept.
    auto* box = new QMessageBox(icon, mainWindow_.windowTitle(), text, QMessageBox::Ok, &mainWindow_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (closed) connect(box, &QMessageBox::finished, this, closed);
    OpenOverOwner(*box);
  };
  if (!read.error.empty()) return tell(QMessageBox::Warning, Sentence(shell::NotImportedText(read.error)), ended);
  const data::DrawHistory& current = shell_.State().store.History();
  data::ImportCheck check = data::CheckImport(current, std::move(read.parsed));
  if (!check.error.empty()) {
    return tell(QMessageBox::Warning, Sentence(shell::RefusedFileText(fileName, check.error)), ended);
  }
  if (check.same) return tell(QMessageBox::Information, Sentence(shell::SameHistoryText(check, fileName)), ended);

  const std::string backup = data::BackupPathOf(dataFile_);
  // The question names the backup without its folder: "/a/b.bak" gives "b.bak", and with no slash
  // npos + 1 wraps to 0, which keeps the whole name.
  auto* question = new QMessageBox(QMessageBox::Question, mainWindow_.windowTitle(),
                                   QFile::decodeName(shell::ImportQuestion(check, current.DrawCount(), fileName,
                                                                           backup.substr(backup.find_last_of('/') + 1),
                                                                           data::NextBackupOf(dataFile_))
                                                         .c_str()),
                                   QMessageBox::Yes | QMessageBox::No, &mainWindow_);
  // Enter pressed unread leaves the history alone.
  question->setDefaultButton(QMessageBox::No);
  question->setAttribute(Qt::WA_DeleteOnClose);
  // Runs after Ask has returned, so it owns copies of all it needs; mutable lets the replacement
  // be moved out.
  connect(question, &QMessageBox::finished, this,
          [this, tell, ended = std::move(ended), replacement = std::move(*check.replacement)](int answer) mutable {
            if (answer == QMessageBox::Yes) {
              if (const auto refused = shell::ApplyImport(shell_.State(), std::move(replacement))) {
                // No callback here: `ended` is called below for either answer, and must not come
                // twice.
                tell(QMessageBox::Warning, Sentence(shell::NotImportedText(*refused)), {});
              }
            }
            if (ended) ended();
          });
  OpenOverOwner(*question);
}

}  // namespace tavimar::qt
