/*
 * Runs a script of commands against the live program, one line at a time, from a file or standard
 * input. A socket notifier appends the bytes that arrive to pending_, and a zero-delay timer takes
 * lines out of it, so the two sides meet only in that buffer and in the flags scheduled_, atEnd_
 * and done_. A command acts on the focused window, or on the main window when none has the focus,
 * and either operates it or prints what it shows. The first failing command ends the program with
 * exit code 2, while the end of the script asks the main window to close.
 */
#include "platform/qt/script_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include "platform/qt/images.h"
#include "shell/screen_geometry.h"
#include "shell/script_formats.h"

namespace tavimar::qt {
namespace {

constexpr int kEnterNewDataScreen = 13;

void PrintLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// The whole text must be a decimal number within the range of int: "12x" and "99999999999" both
// give none.
std::optional<int> ParseInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// shownName_ is built from the member path_, as the parameter has been moved from by then; path_
// must therefore stay declared before shownName_ in the class.
ScriptRunner::ScriptRunner(shell::Shell& shell, QtPlatform& platform, QString path)
    : shell_(shell), platform_(platform), path_(std::move(path)), shownName_(path_ == "-" ? "<stdin>" : path_) {}

bool ScriptRunner::Start() {
  fd_ = path_ == "-" ? STDIN_FILENO : ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    std::fprintf(stderr, "%s: cannot open the script\n", qPrintable(shownName_));
    return false;
  }
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ScriptRunner::ReadAvailable);
  return true;
}

void ScriptRunner::ReadAvailable() {
  char buffer[4096];
  // One read per activation, as a second could block on a pipe; the notifier fires again while
  // bytes remain.
  const ssize_t count = ::read(fd_, buffer, sizeof buffer);
  if (count > 0) {
    pending_.append(buffer, count);
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    // A read error counts as the end of the script, so the lines already received still run. EINTR
    // and EAGAIN change nothing and leave the notifier on for another try.
    atEnd_ = true;
    // A descriptor at its end stays readable, so an enabled notifier would fire without pause.
    notifier_->setEnabled(false);
  }
  // At most one timer is pending, however many chunks arrive; a second one would run two lines in
  // the same turn.
  if (!scheduled_) {
    scheduled_ = true;
    QTimer::singleShot(0, this, &ScriptRunner::RunNextLine);
  }
}

// One line per turn of the event loop, so that what a line started (a window shown, a dialog
// opened, a widget deleted) has happened before the next line runs.
void ScriptRunner::RunNextLine() {
  // Cleared before the returns below, so that ReadAvailable can schedule the next try when this
  // one has to wait for more bytes.
  scheduled_ = false;
  // Input may still arrive and schedule a turn after Finish or Fail.
  if (done_) return;
  const qsizetype end = pending_.indexOf('\n');
  if (end < 0 && !atEnd_) return;  // wait for the rest of the line
  if (end < 0 && pending_.isEmpty()) {
    Finish();
    return;
  }
  // A last line without a line break runs too. With "ok\nstate" pending, end is 2: "ok" is taken,
  // three bytes go, and at the end of input the next turn takes all of "state".
  const QByteArray raw = end < 0 ? pending_ : pending_.left(end);
  pending_.remove(0, end < 0 ? pending_.size() : end + 1);
  // Blank lines and # lines count as well, so that the number in an error message is the line's
  // place in the script.
  ++lineNumber_;
  // Decoded only once the line is whole, since a read may end in the middle of a UTF-8 character.
  // Trimming also drops the '\r' of a CRLF line end.
  const QString line = QString::fromUtf8(raw).trimmed();
  if (!line.isEmpty() && !line.startsWith('#')) {
    const QString error = Perform(line);
    // Lets a reader at the other end of a pipe have the answer before the next command runs.
    std::fflush(stdout);
    if (!error.isEmpty()) {
      Fail(error);
      return;
    }
  }
  // The command may have ended the program; the lines left are then dropped.
  if (!shell_.Running()) {
    done_ = true;
    return;
  }
  scheduled_ = true;
  QTimer::singleShot(0, this, &ScriptRunner::RunNextLine);
}

void ScriptRunner::Finish() {
  done_ = true;
  if (shell::ScreenWindow* main = shell_.MainWindow()) shell_.RequestClose(*main);
}

void ScriptRunner::Fail(const QString& message) {
  done_ = true;
  std::fprintf(stderr, "%s:%d: %s\n", qPrintable(shownName_), lineNumber_, qPrintable(message));
  std::fflush(stderr);
  // This only asks the event loop to return, so done_ has to be set already to stop further lines.
  QCoreApplication::exit(2);
}

QString ScriptRunner::Perform(const QString& line) {
  const QStringList words = line.split(' ', Qt::SkipEmptyParts);
  // RunNextLine passes trimmed, non-empty lines only, so there is a first word.
  const QString& command = words.front();
  const qsizetype arguments = words.size() - 1;
  shell::ScreenWindow* window = shell_.Focused() != nullptr ? shell_.Focused() : shell_.MainWindow();
  if (window == nullptr) return "no window is open";
  const bool dialogUp = shell_.OpenDialog() != nullptr;

  // Both helpers return an empty string when there is nothing to object to, which is also how
  // Perform reports success.
  auto needArguments = [&](qsizetype count, const char* form) -> QString {
    return arguments == count ? QString() : QString("%1 takes %2").arg(command, form);
  };
  auto refuseWhileDialog = [&]() -> QString {
    return dialogUp ? QString("%1: a dialog is open; end it with ok first").arg(command) : QString();
  };

  if (command == "focus") {
    if (QString e = needArguments(1, "a screen number or top"); !e.isEmpty()) return e;
    if (QString e = refuseWhileDialog(); !e.isEmpty()) return e;
    shell::ScreenWindow* target = nullptr;
    if (words[1] == "top") {
      target = shell_.Top();
    } else if (const auto screen = ParseInt(words[1]); screen && *screen >= 0 && *screen < shell::kScreenCount) {
      target = shell_.Find(*screen);
      if (target == nullptr) return QString("focus: screen %1 is not open").arg(*screen);
    } else {
      return QString("focus: \"%1\" is not a screen number (0 to 13) or top").arg(words[1]);
    }
    platform_.Activate(*target);
    shell_.GiveFocus(*target);
    return {};
  }
  if (command == "button") {
    if (QString e = needArguments(1, "a button id"); !e.isEmpty()) return e;
    if (QString e = refuseWhileDialog(); !e.isEmpty()) return e;
    const auto id = ParseInt(words[1]);
    if (!id) return QString("button: \"%1\" is not a number").arg(words[1]);
    QPushButton* button = platform_.Widget(*window)->Button(*id);
    if (button == nullptr) return QString("button: the screen has no button %1").arg(*id);
    // Qt ignores click() on a disabled button, and the command still succeeds.
    button->click();
    return {};
  }
  if (command == "menu") {
    if (QString e = needArguments(1, "a command number"); !e.isEmpty()) return e;
    if (QString e = refuseWhileDialog(); !e.isEmpty()) return e;
    const auto id = ParseInt(words[1]);
    if (!id) return QString("menu: \"%1\" is not a number").arg(words[1]);
    QAction* action = platform_.Widget(*window)->MenuAction(*id);
    if (action == nullptr) return QString("menu: the screen's menu has no item %1").arg(*id);
    action->trigger();  // a grayed item does nothing
    return {};
  }
  if (command == "click") {
    if (QString e = needArguments(2, "X and Y"); !e.isEmpty()) return e;
    if (QString e = refuseWhileDialog(); !e.isEmpty()) return e;
    const auto x = ParseInt(words[1]);
    const auto y = ParseInt(words[2]);
    if (!x || !y) return "click: X and Y must be numbers";
    if (*x < 0 || *x >= shell::kClientWidth || *y < 0 || *y >= shell::kClientHeight) {
      return QString("click: (%1, %2) is outside the client area (0..%3, 0..%4)")
          .arg(*x)
          .arg(*y)
          .arg(shell::kClientWidth - 1)
          .arg(shell::kClientHeight - 1);
    }
    // A click on a push button presses it, as on the screen.
    if (const shell::ButtonSpec* spec = window->ButtonAt({*x, *y})) {
      platform_.Widget(*window)->Button(spec->id)->click();
    } else {
      shell_.MouseDown(*window, {*x, *y});
    }
    return {};
  }
  if (command == "state") {
    if (QString e = needArguments(0, "no arguments"); !e.isEmpty()) return e;
    PrintLine(shell::StateLine(shell_.State(), shell_.Find(kEnterNewDataScreen) != nullptr));
    return {};
  }
  if (command == "texts") {
    if (QString e = needArguments(0, "no arguments"); !e.isEmpty()) return e;
    for (const std::string& text : shell::TextLines(window->Texts())) PrintLine(text);
    return {};
  }
  if (command == "menus") {
    if (QString e = needArguments(0, "no arguments"); !e.isEmpty()) return e;
    for (const std::string& text : shell::MenuLines(*window)) PrintLine(text);
    return {};
  }
  if (command == "dialog" || command == "ok") {
    if (QString e = needArguments(0, "no arguments"); !e.isEmpty()) return e;
    // "ok" needs the platform's dialog and "dialog" the shell's record of it, so both must be
    // there.
    if (!dialogUp || platform_.Dialog() == nullptr) return QString("%1: no dialog is open").arg(command);
    if (command == "ok") {
      platform_.Dialog()->OkButton().click();
    } else {
      for (const std::string& text : shell::DialogLines(*shell_.OpenDialog())) PrintLine(text);
    }
    return {};
  }
  if (command == "shot" || command == "window") {
    if (arguments < 1) return QString("%1 takes a file name").arg(command);
    // The name is the rest of the line rather than words[1], so it may hold spaces: "shot my
    // screen.png" writes "my screen.png".
    const QString file = line.mid(command.size()).trimmed();
    // "shot" saves the surface the window draws on, "window" the widget as Qt renders it with its
    // children; both write PNG whatever the file's extension.
    const bool saved = command == "shot" ? ImageView(window->Surface()).save(file, "PNG")
                                         : platform_.Widget(*window)->grab().save(file, "PNG");
    if (!saved) return QString("%1: cannot write %2").arg(command, file);
    return {};
  }
  return QString("unknown command \"%1\"").arg(command);
}

}  // namespace tavimar::qt
