#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/files/file_reader.h"
#include "qt/script/desktop_script.h"
#include "qt/script/script_line.h"
#include "qt/windows/qt_platform.h"
#include "shell/history_saver.h"
#include "shell/script/script_commands.h"
#include "shell/shell.h"
#include "system/standard_streams.h"

namespace tavimar::qt {

// Performs a script, one command per line, on the window that holds the focus, reading the
// lines as they arrive so that a driver can talk to the program through a pipe. Output goes to
// standard output, a line at a time. A line ends with LF, CR LF or CR, holds at most
// kMaxLineBytes bytes and no control character but tab. A bad line, a line that cannot be read,
// a file that cannot be written (standard output too, also one the program was started without)
// and a save of the draws that is refused are reported on standard error as "FILE:LINE: what is
// wrong" and end the program with exit code 2; at the end of the script the program ends at
// once, as on SIGTERM: a draw being entered and not saved is dropped.
class ScriptRunner final : public QObject {
 public:
  static constexpr qsizetype kMaxLineBytes = 4096;

  // path "-" reads standard input; `streams` tells whether standard output reaches anyone.
  ScriptRunner(shell::Shell& shell, QtPlatform& platform, QString path, system::StandardStreams streams);
  ~ScriptRunner() override;

  // Starts reading; false (with a message on standard error) when the script cannot be opened.
  bool Start();

 private:
  // Keeps why the first save of the draws since it was last asked was refused.
  class SaveWatch final : public shell::HistorySaver {
   public:
    explicit SaveWatch(shell::HistorySaver* saver) : saver_(saver) {}
    data::WriteOutcome Save(const data::DrawHistory& history) override;
    shell::HistorySaver* Watched() const { return saver_; }
    // Why a save was refused, or empty; forgotten once asked.
    std::string TakeRefusal() { return std::exchange(refusal_, {}); }

   private:
    shell::HistorySaver* saver_;
    std::string refusal_;
  };

  void ReadAvailable();
  void Schedule();
  void RunNextLine();
  void Finish();
  // Performs one command; returns an error message, or an empty string.
  QString Perform(const ScriptLine& line);
  // How the windows stand for the command that is to run.
  shell::ScriptSituation Situation() const;
  // Performs the command, once what it needs is there; returns what went wrong, without its name.
  QString Run(shell::ScriptCommandId id, const ScriptLine& line);
  // The script fails at a save that was refused while its last line ran; true when it did.
  bool FailAtRefusedSave();
  QString PrintLines(const std::vector<std::string>& lines) const;
  void Fail(const QString& message);
  // The window the commands act on: the one that holds the focus.
  shell::ScreenWindow& Target() const;

  QString Focus(const ScriptLine& line);
  QString Button(const ScriptLine& line);
  QString Menu(const ScriptLine& line);
  QString Click(const ScriptLine& line);
  QString State(const ScriptLine& line);
  QString Texts(const ScriptLine& line);
  QString Menus(const ScriptLine& line);
  QString Dialog(const ScriptLine& line);
  QString Ok(const ScriptLine& line);
  QString Shot(const ScriptLine& line);
  QString Window(const ScriptLine& line);
  QString Key(const ScriptLine& line);

  shell::Shell& shell_;
  QtPlatform& platform_;
  DesktopScript desktop_;
  system::StandardStreams streams_;
  SaveWatch saveWatch_;
  QString path_;
  QString shownName_;
  std::optional<data::FileReader> reader_;
  QSocketNotifier* notifier_ = nullptr;
  QByteArray pending_;
  bool atEnd_ = false;
  bool skipLineFeed_ = false;  // the last line ended with CR: an LF right after it ends nothing
  bool scheduled_ = false;
  bool done_ = false;
  int lineNumber_ = 0;
};

}  // namespace tavimar::qt
