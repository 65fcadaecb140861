#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/csv/draw_import.h"
#include "shell/doors/handed_files.h"
#include "shell/shell.h"
#include "system/background_job.h"

namespace tavimar::qt {

class DesktopActions;
class QtPlatform;

// The files of draws that copies of the program starting beside this one hand over, asked about
// as a drop of them is, one at a time, as shell::HandedFiles says. Each is read on a thread of its
// own as soon as it is taken, so that the windows go on meanwhile.
class HandOver final : public QObject {
 public:
  using Outcome = shell::HandedFiles::Outcome;
  using Answer = std::function<void(Outcome)>;

  HandOver();
  ~HandOver() override;

  // The windows, once they are up: until then a file handed over waits.
  void Attach(shell::Shell& shell, QtPlatform& platform, DesktopActions& actions);
  // Before the windows go: nothing more is asked about.
  void Detach();
  // Takes the file at `path`: `answer` is called with Asked once its question (or why it is not
  // taken) is up, with Waiting once it is read and kept, or with Refused. Every answer comes from
  // the event loop, never from within this call.
  void Offer(const std::string& path, Answer answer);

 protected:
  // A window that goes may leave the main window free.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A file taken, until it is asked about.
  struct Handed {
    std::string path;
    Answer answer;
    std::shared_ptr<data::ImportFile> read;
    std::unique_ptr<system::BackgroundJob> job;
    QPointer<QSocketNotifier> done;
  };

  bool MainWindowFree() const;
  void Read(shell::HandedFiles::Id file);
  void Finished(shell::HandedFiles::Id file);
  void Look();
  // Does what the files' model says, in its order.
  void Take(const shell::HandedFiles::Steps& steps);
  void Ask(Handed& handed);
  void SayItWaits(const Handed& handed) const;

  shell::Shell* shell_ = nullptr;
  QtPlatform* platform_ = nullptr;
  DesktopActions* actions_ = nullptr;
  shell::HandedFiles files_;
  std::map<shell::HandedFiles::Id, std::unique_ptr<Handed>> handed_;
  QTimer watch_;  // looks again now and then while a file waits
  bool detached_ = false;
};

}  // namespace tavimar::qt
