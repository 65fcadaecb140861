/*
 * Turns script text into commands on the shell and its platform. Start opens the input and arms a
 * notifier, ReadAvailable collects bytes in pending_, and Schedule posts RunNextLine, which takes
 * one line and hands it to Perform. Perform finds the command in a table and calls its method,
 * which returns an empty string or an error message for Fail. Reading pauses while a line waits,
 * so a fast writer cannot fill pending_ without bound. Once done_ is set, no further line runs.
 */
#include "qt/script_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "qt/images.h"
#include "qt/key_press.h"
#include "qt/whole_file.h"
#include "shell/screen_geometry.h"
#include "shell/script_formats.h"

namespace tavimar::qt {
namespace {

void PrintLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

std::optional<int> ParseInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Where the first line of `bytes` ends, at its LF or CR; -1 while its end has not come.
qsizetype LineEnd(const QByteArray& bytes) {
  const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
  return end == bytes.end() ? -1 : end - bytes.begin();
}

bool IsControl(QChar c) { return c.category() == QChar::Other_Control && c != '\t'; }

// Text of the script as a message shows it: in double quotes, with control characters, quotes
// and backslashes escaped, so that nothing of it acts on the terminal, and cut after
// kShownCharacters with "..." after the closing quote.
QString Quoted(const QString& text) {
  constexpr qsizetype kShownCharacters = 80;
  qsizetype shownCount = std::min(text.size(), kShownCharacters);
  // With 100 characters and a high surrogate at index 79, the cut moves from 80 to 79.
  if (shownCount < text.size() && text[shownCount - 1].isHighSurrogate()) --shownCount;  // keep pairs whole
  QString quoted = "\"";
  for (const QChar c : text.first(shownCount)) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (c.category() == QChar::Other_Control) {
      quoted += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  if (shownCount < text.size()) quoted += "...";
  return quoted;
}

// The image as a PNG file at `path`; a message when it cannot be written.
QString SavePng(const QImage& image, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return QString("cannot write %1: the picture cannot be made a PNG").arg(path);
  if (const std::optional<QString> reason = WriteWholeFile(path, png)) {
    // Both values go in with one arg call: chained calls would also put the reason into a "%2"
    // that the path itself holds.
    return QString("cannot write %1: %2").arg(path, *reason);
  }
  return {};
}

}  // namespace

// The parameter is moved into path_, so shownName_ is made from the member, which is declared, and
// therefore set, before it.
ScriptRunner::ScriptRunner(shell::Shell& shell, QtPlatform& platform, QString path)
    : shell_(shell), platform_(platform), path_(std::move(path)), shownName_(path_ == "-" ? "<stdin>" : path_) {}

bool ScriptRunner::Start() {
  fd_ = path_ == "-" ? STDIN_FILENO : ::open(path_.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    const int error = errno;
    std::fprintf(stderr, "%s: cannot open the script: %s\n", qPrintable(shownName_), std::strerror(error));
    return false;
  }
  platform_.FollowWindowManagerFocus(false);
  platform_.SetMessageOutput(MessageOutput::StandardError);
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ScriptRunner::ReadAvailable);
  return true;
}

// Does a single read per activation, as a second could block on a pipe that is empty again. Zero
// bytes mean the end of the input. EINTR and EAGAIN change nothing, and the notifier, still
// enabled, calls again.
void ScriptRunner::ReadAvailable() {
  char buffer[4096];
  const ssize_t count = ::read(fd_, buffer, sizeof buffer);
  if (count > 0) {
    pending_.append(buffer, count);
  } else if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
    return;
  } else {
    readError_ = count < 0 ? errno : 0;
    atEnd_ = true;
  }
  // Read no further while a whole line, or more than a line may hold, waits to be run.
  if (atEnd_ || LineEnd(pending_) >= 0 || pending_.size() > kMaxLineBytes) notifier_->setEnabled(false);
  Schedule();
}

// scheduled_ keeps at most one RunNextLine queued, even when both a read and a finished line ask
// for it.
void ScriptRunner::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &ScriptRunner::RunNextLine);
}

// One line per turn of the event loop, so that what a line started (a window shown, a dialog
// opened, a widget deleted) has happened before the next line runs.
void ScriptRunner::RunNextLine() {
  // Cleared before anything can return, or Schedule would refuse to queue the next turn.
  scheduled_ = false;
  if (done_) return;
  if (skipLineFeed_ && !pending_.isEmpty()) {
    if (pending_.front() == '\n') pending_.remove(0, 1);
    skipLineFeed_ = false;
  }
  const qsizetype end = LineEnd(pending_);
  // Checked before waiting for more input, so a line without an end fails as soon as it passes the
  // limit. Exactly kMaxLineBytes bytes, the line end not counted, still pass.
  if ((end < 0 ? pending_.size() : end) > kMaxLineBytes) {
    ++lineNumber_;
    Fail(QString("the line is longer than %1 bytes").arg(kMaxLineBytes));
    return;
  }
  if (end < 0 && !atEnd_) {
    notifier_->setEnabled(true);  // wait for the rest of the line
    return;
  }
  // Whole lines read before the error have run by now. The piece left in pending_ is not run, and
  // the error takes its line number.
  if (end < 0 && readError_ != 0) {
    ++lineNumber_;
    Fail(QString("cannot read the script: %1").arg(std::strerror(readError_)));
    return;
  }
  if (end < 0 && pending_.isEmpty()) {
    Finish();
    return;
  }
  const QByteArray raw = end < 0 ? pending_ : pending_.left(end);
  skipLineFeed_ = end >= 0 && pending_[end] == '\r';
  pending_.remove(0, end < 0 ? pending_.size() : end + 1);
  ++lineNumber_;
  const QString text = QString::fromUtf8(raw);
  // Looks at the untrimmed text, so comments and blank lines are held to the rule too, and a form
  // feed at the edge is found before trimmed() would remove it.
  if (std::any_of(text.begin(), text.end(), IsControl)) {
    Fail("the line holds a control character: " + Quoted(text));
    return;
  }
  const QString line = text.trimmed();
  if (!line.isEmpty() && !line.startsWith('#')) {
    const QString error = Perform(line);
    // Hands the output to a driver waiting on a pipe, and puts it ahead of any error that Fail
    // writes.
    std::fflush(stdout);
    if (!error.isEmpty()) {
      Fail(error);
      return;
    }
  }
  if (!shell_.Running()) {
    done_ = true;
    return;
  }
  Schedule();
}

void ScriptRunner::Finish() {
  done_ = true;
  // Nobody is there to answer a question about unsaved input: the program ends at once.
  shell_.CloseMainWindow();
}

// QCoreApplication::exit only tells the event loop to stop and then returns, so callers return
// right after Fail, and done_ stops a turn still queued. lineNumber_ must already count the
// failing line.
void ScriptRunner::Fail(const QString& message) {
  done_ = true;
  std::fprintf(stderr, "%s:%d: %s\n", qPrintable(shownName_), lineNumber_, qPrintable(message));
  std::fflush(stderr);
  QCoreApplication::exit(2);
}

// Checks the name, the number of arguments, an open dialog and a window to act on, in that order.
// The last check is what lets Target() dereference MainWindow() when nothing has the focus.
QString ScriptRunner::Perform(const QString& line) {
  struct Command {
    const char* name;
    int arguments;  // -1: the rest of the line, at least one word
    const char* form;
    bool input;  // gives a screen input, which a modal dialog holds back
    QString (ScriptRunner::*perform)(const Line&);
  };
  static constexpr Command kCommands[] = {
      {"focus", 1, "a screen number or top", true, &ScriptRunner::Focus},
      {"button", 1, "a button id", true, &ScriptRunner::Button},
      {"menu", 1, "a command number", true, &ScriptRunner::Menu},
      {"click", 2, "X and Y", true, &ScriptRunner::Click},
      {"state", 0, "no arguments", false, &ScriptRunner::State},
      {"texts", 0, "no arguments", false, &ScriptRunner::Texts},
      {"menus", 0, "no arguments", false, &ScriptRunner::Menus},
      {"dialog", 0, "no arguments", false, &ScriptRunner::Dialog},
      {"ok", 0, "no arguments", false, &ScriptRunner::Ok},
      {"shot", -1, "a file name", false, &ScriptRunner::Shot},
      {"window", -1, "a file name", false, &ScriptRunner::Window},
      {"key", 1, "a key name such as Left, PgDown, F1, Esc, Return or 1", false, &ScriptRunner::Key},
  };
  static const QRegularExpression kBlanks("[ \t]+");
  const QStringList words = line.split(kBlanks, Qt::SkipEmptyParts);
  // The line comes in trimmed, so the command word starts at 0. Taking the rest from the line and
  // not from the words keeps blanks inside a file name: "shot my plan.png" gives "my plan.png",
  // though it has two arguments.
  const Line parsed{words.front(), words.mid(1), line.mid(words.front().size()).trimmed()};
  for (const Command& command : kCommands) {
    if (parsed.command != QLatin1String(command.name)) continue;
    const bool countFits =
        command.arguments < 0 ? !parsed.arguments.isEmpty() : parsed.arguments.size() == command.arguments;
    if (!countFits) return QString("%1 takes %2").arg(parsed.command, command.form);
    // Commands with input false, such as ok and key, still run, or a script could not end the
    // dialog.
    if (command.input && shell_.OpenDialog() != nullptr) {
      return QString("%1: a dialog is open; end it with ok first").arg(parsed.command);
    }
    if (shell_.Focused() == nullptr && shell_.MainWindow() == nullptr) return "no window is open";
    return (this->*command.perform)(parsed);
  }
  return "unknown command " + Quoted(parsed.command);
}

shell::ScreenWindow& ScriptRunner::Target() const {
  return shell_.Focused() != nullptr ? *shell_.Focused() : *shell_.MainWindow();
}

// A valid screen that is not open gets its own message, apart from input that names no screen.
// Activate addresses the platform, GiveFocus the shell, whose Focused() is what Target() reads for
// the next lines.
QString ScriptRunner::Focus(const Line& line) {
  const QString& which = line.arguments[0];
  shell::ScreenWindow* target = nullptr;
  if (which == "top") {
    target = shell_.Top();
  } else if (const auto number = ParseInt(which); number && shell::ViewStateOf(*number)) {
    target = shell_.Find(*shell::ViewStateOf(*number));
    if (target == nullptr) return QString("focus: screen %1 is not open").arg(*number);
  } else {
    return QString("focus: %1 is not a screen number (0 to 13) or top").arg(Quoted(which));
  }
  platform_.Activate(*target);
  shell_.GiveFocus(*target);
  return {};
}

// In Qt, click() on a disabled button does nothing, so the script then goes on without an error.
QString ScriptRunner::Button(const Line& line) {
  const auto id = ParseInt(line.arguments[0]);
  if (!id) return QString("button: %1 is not a number").arg(Quoted(line.arguments[0]));
  QPushButton* button = platform_.Widget(Target())->Button(*id);
  if (button == nullptr) return QString("button: the screen has no button %1").arg(*id);
  button->click();
  return {};
}

QString ScriptRunner::Menu(const Line& line) {
  const auto id = ParseInt(line.arguments[0]);
  if (!id) return QString("menu: %1 is not a number").arg(Quoted(line.arguments[0]));
  QAction* action = platform_.Widget(Target())->MenuAction(*id);
  if (action == nullptr) return QString("menu: the screen's menu has no item %1").arg(*id);
  action->trigger();  // a grayed item does nothing
  return {};
}

QString ScriptRunner::Click(const Line& line) {
  const auto x = ParseInt(line.arguments[0]);
  const auto y = ParseInt(line.arguments[1]);
  if (!x || !y) return "click: X and Y must be numbers";
  if (*x < 0 || *x >= shell::kClientWidth || *y < 0 || *y >= shell::kClientHeight) {
    return QString("click: (%1, %2) is outside the client area (0..%3, 0..%4)")
        .arg(*x)
        .arg(*y)
        .arg(shell::kClientWidth - 1)
        .arg(shell::kClientHeight - 1);
  }
  shell::ScreenWindow& window = Target();
  // A click on a push button presses it, as on the screen.
  if (const shell::ButtonDefinition* button = window.ButtonAt({*x, *y})) {
    platform_.Widget(window)->Button(button->id)->click();
  } else {
    shell_.MouseDown(window, {*x, *y});
  }
  return {};
}

QString ScriptRunner::State(const Line&) {
  PrintLine(shell::StateLine(shell_.State(), shell_.Find(shell::ViewState::EnterNewData) != nullptr));
  return {};
}

QString ScriptRunner::Texts(const Line&) {
  for (const std::string& text : shell::TextLines(Target().Texts())) PrintLine(text);
  return {};
}

QString ScriptRunner::Menus(const Line&) {
  for (const std::string& text : shell::MenuLines(Target())) PrintLine(text);
  return {};
}

// Both the shell's dialog and the platform's must be there: the lines are made from the first,
// while Ok clicks the button of the second.
QString ScriptRunner::Dialog(const Line& line) {
  if (shell_.OpenDialog() == nullptr || platform_.Dialog() == nullptr) return line.command + ": no dialog is open";
  for (const std::string& text : shell::DialogLines(*shell_.OpenDialog())) PrintLine(text);
  return {};
}

QString ScriptRunner::Ok(const Line& line) {
  if (shell_.OpenDialog() == nullptr || platform_.Dialog() == nullptr) return line.command + ": no dialog is open";
  platform_.Dialog()->OkButton().click();
  return {};
}

// Takes the picture from the screen's Surface(), whereas Window grabs the widget with its child
// widgets.
QString ScriptRunner::Shot(const Line& line) { return SavePng(ImageView(Target().Surface()), line.rest); }

QString ScriptRunner::Window(const Line& line) {
  return SavePng(platform_.Widget(Target())->grab().toImage(), line.rest);
}

// The key goes where the keyboard's would: into an open dialog, else to the focused window.
QString ScriptRunner::Key(const Line& line) {
  const std::optional<QKeyCombination> key = KeyOfName(line.arguments[0]);
  if (!key) return QString("key: %1 is not a key name").arg(Quoted(line.arguments[0]));
  QWidget* window = platform_.ModalBox() != nullptr ? platform_.ModalBox() : platform_.Widget(Target());
  // focusWidget() is null while no child has been given the focus; the key then goes to the window
  // itself.
  PressKey(window->focusWidget() != nullptr ? *window->focusWidget() : *window, *key);
  return {};
}

}  // namespace tavimar::qt
