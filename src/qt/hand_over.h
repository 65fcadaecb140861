#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/draw_import.h"
#include "shell/handed_files.h"
#include "shell/shell.h"
#include "system/background_job.h"

namespace tavimar::qt {

class DesktopActions;
class QtPlatform;

// The files of draws that copies of the program starting beside this one hand over, asked about
// as a drop of them is, one at a time (shell::HandedFiles). Each is read on a thread of its own as
// soon as it is taken, so that the windows go on meanwhile; a file kept for later is said so at
// once over the window on top, and asked about as soon as the main window is free.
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
  // A file taken: read on a thread of its own, then asked about.
  struct Handed {
    std::string path;
    Answer answer;  // until it is given
    std::shared_ptr<data::ImportFile> read;
    std::unique_ptr<system::BackgroundJob> job;
    QPointer<QSocketNotifier> done;
    bool told = false;  // that it waits, where it does
  };

  bool MainWindowFree() const;
  void Read(Handed& handed);
  void Finished(Handed& handed);
  // Asks about the file taken, where it is read and the main window is free; tells a file that
  // must wait after all so.
  void AskWhenFree();
  void SayItWaits(Handed& handed) const;

  shell::Shell* shell_ = nullptr;
  QtPlatform* platform_ = nullptr;
  DesktopActions* actions_ = nullptr;
  shell::HandedFiles files_;
  // Each where its reading's notices find it.
  std::unique_ptr<Handed> asked_;    // taken to be asked about: read, then asked
  std::unique_ptr<Handed> waiting_;  // kept (and read) until the main window is free
  QTimer watch_;                     // looks again now and then while a file waits
  bool detached_ = false;
};

}  // namespace tavimar::qt
