/*
 * Carries each offered file from a background read to its question, with files_ deciding what
 * happens when. Offer, the end of a read, a hidden window, a tick of watch_ and the closing of a
 * question each tell files_ whether the main window is free, and the steps it returns all go
 * through Take. handed_ holds a file's path, answer and read result from Offer until its question
 * is put. Attach supplies the windows; after Detach the model is told of nothing more.
 */
#include "qt/doors/hand_over.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <chrono>
#include <utility>
#include <vector>

#include "qt/doors/desktop_actions.h"
#include "qt/doors/history_drop.h"
#include "qt/windows/qt_platform.h"
#include "qt/windows/user_message.h"
#include "qt/windows/window_modality.h"
#include "system/channel/instance_protocol.h"

namespace tavimar::qt {
namespace {

using Id = shell::HandedFiles::Id;

// Every window that closes is watched for; this only catches what slips by.
constexpr std::chrono::milliseconds kWatchInterval{250};

std::string FileNameOf(const std::string& path) {
  return QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).fileName()).toStdString();
}

}  // namespace

HandOver::HandOver() {
  watch_.setInterval(kWatchInterval);
  connect(&watch_, &QTimer::timeout, this, &HandOver::Look);
  // Installed on the application, the filter sees the events of every window, so the QApplication
  // must exist before this object is made.
  QCoreApplication::instance()->installEventFilter(this);
}

HandOver::~HandOver() = default;

void HandOver::Attach(shell::Shell& shell, QtPlatform& platform, DesktopActions& actions) {
  shell_ = &shell;
  platform_ = &platform;
  actions_ = &actions;
  Look();
}

void HandOver::Detach() {
  QCoreApplication::instance()->removeEventFilter(this);
  watch_.stop();
  detached_ = true;
  shell_ = nullptr;
  platform_ = nullptr;
  actions_ = nullptr;
}

bool HandOver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && files_.Busy() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    // Once what closes it is done: posted, so that it comes before a timer set meanwhile (a
    // script's next line).
    QMetaObject::invokeMethod(this, &HandOver::Look, Qt::QueuedConnection);
  }
  return false;
}

// False before Attach and after Detach, when there is no actions_ to ask.
bool HandOver::MainWindowFree() const { return actions_ != nullptr && actions_->ImportOffered(); }

void HandOver::Offer(const std::string& path, Answer answer) {
  const shell::HandedFiles::Offered offered = files_.Offer(MainWindowFree());
  if (offered.outcome == Outcome::Refused) {
    // A refused file gets no entry in handed_, so its answer travels in the timer's callback.
    QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(Outcome::Refused); });
    return;
  }
  // The entry must be there before Read, which looks it up with at(), and before Take, which skips
  // steps for files it cannot find.
  handed_[offered.file] =
      std::make_unique<Handed>(Handed{path, std::move(answer), std::make_shared<data::ImportFile>(), nullptr, nullptr});
  Read(offered.file);
  Take(offered.then);
}

void HandOver::Read(Id file) {
  Handed& handed = *handed_.at(file);
  // The thread has its own share of the result and a copy of the path, so it never touches the
  // Handed entry itself.
  handed.job = std::make_unique<system::BackgroundJob>([read = handed.read, path = handed.path] {
    *read = data::ReadHandedFile(path, std::chrono::seconds(system::kHandedFileSeconds));
  });
  const int done = handed.job->DoneDescriptor();
  // With no descriptor to watch, Finished runs from the event loop instead, and `done` stays null.
  if (done < 0) {
    QTimer::singleShot(0, this, [this, file] { Finished(file); });
    return;
  }
  handed.done = new QSocketNotifier(done, QSocketNotifier::Read, this);
  connect(handed.done, &QSocketNotifier::activated, this, [this, file] { Finished(file); });
}

void HandOver::Finished(Id file) {
  const auto handed = handed_.find(file);
  if (handed == handed_.end()) return;
  if (handed->second->done != nullptr) {
    handed->second->done->setEnabled(false);
    // Deleted later because Finished may be running inside this notifier's own signal.
    handed->second->done->deleteLater();
  }
  handed->second->job.reset();  // done: this only lets its thread go
  // Take may erase the entry, so `handed` must not be used after this.
  if (!detached_) Take(files_.Read(file, MainWindowFree()));
}

void HandOver::Look() {
  if (!detached_) Take(files_.Look(MainWindowFree()));
}

void HandOver::Take(const shell::HandedFiles::Steps& steps) {
  using Kind = shell::HandedFiles::Step::Kind;
  std::vector<Id> asked;  // gone once the steps are done: its answer may come after it is asked
  for (const shell::HandedFiles::Step& step : steps.steps) {
    const auto handed = handed_.find(step.file);
    if (handed == handed_.end()) continue;
    switch (step.kind) {
      case Kind::Ask:
        Ask(*handed->second);
        asked.push_back(step.file);
        break;
      case Kind::TellWaits:
        SayItWaits(*handed->second);
        break;
      case Kind::Answer:
        // The answer is emptied before it is called, so each file is answered at most once: after
        // Waiting, a later Answer step does nothing.
        if (handed->second->answer) std::exchange(handed->second->answer, {})(step.outcome);
        break;
    }
  }
  for (const Id file : asked) handed_.erase(file);
  // Starting a running timer would begin its 250 ms again, and frequent looks could keep putting
  // the tick off.
  if (steps.watch && !watch_.isActive()) watch_.start();
  if (!steps.watch) watch_.stop();
}

void HandOver::Ask(Handed& handed) {
  // The read result is moved out, so a file can be asked about only once; Take erases its entry
  // afterwards.
  platform_->Drop()->Ask(QFile::decodeName(handed.path.c_str()), std::move(*handed.read), [this] {
    if (!detached_) Take(files_.Answered(MainWindowFree()));
  });
}

void HandOver::SayItWaits(const Handed& handed) const {
  // Over the screen on top, as its own box: one over a box of another's would go with that box.
  QWidget* onTop = shell_ != nullptr && shell_->Top() != nullptr ? platform_->Widget(*shell_->Top()) : nullptr;
  OpenOverOwner(*MessageBox(QMessageBox::Information,
                            QFile::decodeName(shell::HandedFileWaitsText(FileNameOf(handed.path)).c_str()), onTop));
}

}  // namespace tavimar::qt
