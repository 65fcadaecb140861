/*
 * Turns a drop on the main window, or a file given by path, into a question about replacing the
 * draw history. The event filter accepts a drag only while Accepting holds and it carries one
 * usable file; a drop goes to Import, which reads the file and passes it to Ask. Ask lets
 * shell::AnswerToFile judge it, then shows either a plain message or a question whose Yes applies
 * the replacement. The boxes report back through their finished signal.
 */
#include "qt/doors/history_drop.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>
#include <utility>

#include "data/csv/draw_import.h"
#include "qt/windows/user_message.h"
#include "qt/windows/window_modality.h"
#include "shell/doors/dropped_file.h"
#include "shell/doors/history_import.h"

namespace tavimar::qt {
namespace {

// The one local file that a drag carries, if it carries exactly one and it is no folder, device
// or pipe (which would hold the window until something wrote to it); one that is gone by now is
// taken, and said so.
QString DraggedFile(const QMimeData* data) {
  // Several files at once are turned down as a whole; the first is not picked out.
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  return !file.exists() || file.isFile() ? file.filePath() : QString();
}

}  // namespace

HistoryDrop::HistoryDrop(shell::Shell& shell, QWidget& mainWindow, std::string dataFile)
    : QObject(&mainWindow), shell_(shell), mainWindow_(mainWindow), dataFile_(std::move(dataFile)) {
  // Qt sends drag events only to widgets that accept drops, so the filter below would see none
  // without this.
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
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // Checked on every move as well as on entry, so the cursor follows a change of state during
      // the drag.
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
      // Checked again, since a screen or dialog may have opened after the last move.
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
  Ask(path, data::ReadImportFile(QFile::encodeName(path).toStdString()));
}

void HistoryDrop::Ask(const QString& path, data::ImportFile read, std::function<void()> ended) {
  const auto tell = [this](QMessageBox::Icon icon, const std::string& message, const std::function<void()>& closed) {
    QMessageBox* box = MessageBox(icon, QFile::decodeName(message.c_str()), &mainWindow_);
    if (closed) connect(box, &QMessageBox::finished, this, closed);
    OpenOverOwner(*box);
  };
  shell::DroppedFile answer =
      shell::AnswerToFile(shell_.State().store.History(), std::move(read),
                          QFile::encodeName(QFileInfo(path).fileName()).toStdString(), dataFile_);
  using enum shell::DroppedFile::Kind;
  if (answer.kind != Question) {
    // No question is needed here, so `ended` waits for this message to be closed.
    return tell(answer.kind == Same ? QMessageBox::Information : QMessageBox::Warning, answer.text, ended);
  }
  QMessageBox* question = QuestionBox(QFile::decodeName(answer.text.c_str()), mainWindow_);
  // The replacement is kept in the callback until the reply; `mutable` lets it be moved on into
  // ApplyImport.
  connect(question, &QMessageBox::finished, this,
          [this, tell, ended = std::move(ended), replacement = std::move(*answer.replacement)](int reply) mutable {
            if (reply == QMessageBox::Yes) {
              if (const auto refused = shell::ApplyImport(shell_.State(), std::move(replacement))) {
                // This warning gets no callback: `ended` is called below in any case, and so only
                // once.
                tell(QMessageBox::Warning, shell::NotImportedText(*refused), {});
              }
            }
            if (ended) ended();
          });
  OpenOverOwner(*question);
}

}  // namespace tavimar::qt
