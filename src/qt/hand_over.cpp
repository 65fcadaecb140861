#include "qt/hand_over.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <chrono>
#include <utility>

#include "qt/desktop_actions.h"
#include "qt/history_drop.h"
#include "qt/qt_platform.h"
#include "qt/user_message.h"
#include "qt/window_modality.h"
#include "system/instance_protocol.h"

namespace tavimar::qt {
namespace {

// Every window that closes is watched for; this only catches what slips by.
constexpr std::chrono::milliseconds kWatchInterval{250};

std::string FileNameOf(const std::string& path) {
  return QFile::encodeName(QFileInfo(QFile::decodeName(path.c_str())).fileName()).toStdString();
}

}  // namespace

HandOver::HandOver() {
  watch_.setInterval(kWatchInterval);
  connect(&watch_, &QTimer::timeout, this, [this] { AskWhenFree(); });
  QCoreApplication::instance()->installEventFilter(this);
}

HandOver::~HandOver() = default;

void HandOver::Attach(shell::Shell& shell, QtPlatform& platform, DesktopActions& actions) {
  shell_ = &shell;
  platform_ = &platform;
  actions_ = &actions;
  AskWhenFree();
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
  if (event->type() == QEvent::Hide && (files_.Asking() || files_.Waiting()) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    // Once what closes it is done: posted, so that it comes before a timer set meanwhile (a
    // script's next line).
    QMetaObject::invokeMethod(this, &HandOver::AskWhenFree, Qt::QueuedConnection);
  }
  return false;
}

bool HandOver::MainWindowFree() const { return actions_ != nullptr && actions_->ImportOffered(); }

void HandOver::Offer(const std::string& path, Answer answer) {
  const Outcome outcome = files_.Offer(path, MainWindowFree());
  if (outcome == Outcome::Refused) {
    QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(Outcome::Refused); });
    return;
  }
  std::unique_ptr<Handed>& taken = outcome == Outcome::Asked ? asked_ : waiting_;
  taken =
      std::make_unique<Handed>(Handed{path, std::move(answer), std::make_shared<data::ImportFile>(), nullptr, nullptr});
  Read(*taken);
  if (outcome == Outcome::Waiting) {
    // Said over the question before it, once that is up; the start that handed it is answered
    // once it is read.
    if (!asked_) SayItWaits(*taken);
    watch_.start();
  }
}

void HandOver::Read(Handed& handed) {
  handed.job = std::make_unique<system::BackgroundJob>([read = handed.read, path = handed.path] {
    *read = data::ReadHandedFile(path, std::chrono::seconds(system::kHandedFileSeconds));
  });
  const int done = handed.job->DoneDescriptor();
  if (done < 0) {
    QTimer::singleShot(0, this, [this, &handed] { Finished(handed); });
    return;
  }
  handed.done = new QSocketNotifier(done, QSocketNotifier::Read, this);
  connect(handed.done, &QSocketNotifier::activated, this, [this, &handed] { Finished(handed); });
}

void HandOver::Finished(Handed& handed) {
  if (handed.done != nullptr) {
    handed.done->setEnabled(false);
    handed.done->deleteLater();
  }
  handed.job.reset();  // done: this only lets its thread go
  if (&handed == waiting_.get() && handed.answer) std::exchange(handed.answer, {})(Outcome::Waiting);
  AskWhenFree();
}

void HandOver::AskWhenFree() {
  if (detached_) return;
  const bool free = MainWindowFree();
  if (!asked_ && free) {
    if (files_.Next(free)) asked_ = std::move(waiting_);
  }
  if (asked_ && !asked_->job) {
    if (free) {
      const std::unique_ptr<Handed> handed = std::move(asked_);
      platform_->Drop()->Ask(QFile::decodeName(handed->path.c_str()), std::move(*handed->read), [this] {
        files_.Answered();
        AskWhenFree();
      });
      if (handed->answer) handed->answer(Outcome::Asked);
    } else if (asked_->answer) {
      // A screen or dialog came up while it was read.
      SayItWaits(*asked_);
      std::exchange(asked_->answer, {})(Outcome::Waiting);
    }
  }
  if (waiting_ && !asked_) SayItWaits(*waiting_);
  if (asked_ || waiting_) {
    if (!watch_.isActive()) watch_.start();
  } else {
    watch_.stop();
  }
}

void HandOver::SayItWaits(Handed& handed) const {
  if (std::exchange(handed.told, true)) return;
  // Over the screen on top, as its own box: one over a box of another's would go with that box.
  QWidget* onTop = shell_ != nullptr && shell_->Top() != nullptr ? platform_->Widget(*shell_->Top()) : nullptr;
  OpenOverOwner(*MessageBox(QMessageBox::Information,
                            QFile::decodeName(shell::HandedFileWaitsText(FileNameOf(handed.path)).c_str()), onTop));
}

}  // namespace tavimar::qt
