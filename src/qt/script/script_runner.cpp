/*
 * Runs a script against the open windows, one line per turn of the event loop. ReadAvailable
 * collects bytes in pending_ and turns its notifier off once a line can be run; RunNextLine takes
 * that line out, performs it and schedules itself again, or turns the notifier back on when more
 * bytes are needed. Perform checks a command before Run hands it to its method. The first error
 * ends the program with exit code 2, while the end of the script closes the main window.
 */
#include "qt/script/script_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/files/file_reader.h"
#include "qt/files/png_file.h"
#include "qt/script/desktop_script.h"
#include "qt/script/key_press.h"
#include "qt/script/script_line.h"
#include "qt/windows/images.h"
#include "qt/windows/text.h"
#include "shell/screen_geometry.h"
#include "shell/script/script_commands.h"
#include "shell/script/script_formats.h"
#include "system/process_signals.h"
#include "system/standard_error.h"

namespace tavimar::qt {
namespace {

// A number a command takes, or the message that says why the word is none.
std::variant<int, QString> NumberArgument(const QString& word) {
  const ScriptNumber number = ParseScriptNumber(word);
  switch (number.form) {
    case ScriptNumber::Form::Number:
      return number.value;
    case ScriptNumber::Form::OutOfRange:
      return QString("%1 is out of range").arg(Quoted(word));
    case ScriptNumber::Form::NotANumber:
      break;
  }
  return QString("%1 is not a number").arg(Quoted(word));
}

// Where the first line of `bytes` ends, at its LF or CR; -1 while its end has not come.
qsizetype LineEnd(const QByteArray& bytes) {
  const auto end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; });
  return end == bytes.end() ? -1 : end - bytes.begin();
}

}  // namespace

// Passes the save on and returns its outcome unchanged, noting a refusal on the way so that the
// runner can fail the line that caused it. While one reason is held, a later one does not replace
// it. Without a saver behind it, a save counts as written.
data::WriteOutcome ScriptRunner::SaveWatch::Save(const data::DrawHistory& history) {
  data::WriteOutcome kept = saver_ != nullptr ? saver_->Save(history) : data::WriteOutcome{true, {}};
  if (!kept.written && refusal_.empty()) refusal_ = kept.reason;
  return kept;
}

// saveWatch_ takes the shell's present saver before the body puts the watch in its place; the
// other way round, the watch would forward to itself.
ScriptRunner::ScriptRunner(shell::Shell& shell, QtPlatform& platform, QString path, system::StandardStreams streams)
    : shell_(shell),
      platform_(platform),
      desktop_(platform),
      streams_(streams),
      saveWatch_(shell.State().historySaver),
      path_(std::move(path)),
      shownName_(path_ == "-" ? "<stdin>" : path_) {
  shell_.State().historySaver = &saveWatch_;
}

// The watch is a member and dies with the runner, so the shell gets its former saver back first.
// The shell must therefore outlive the runner.
ScriptRunner::~ScriptRunner() { shell_.State().historySaver = saveWatch_.Watched(); }

// The lines on standard output; the message that says why they did not get there, if they did not.
QString ScriptRunner::PrintLines(const std::vector<std::string>& lines) const {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(1, '\n');
  const data::WriteOutcome written = system::WriteStandardOutput(streams_, text);
  return written.written ? QString() : QString::fromStdString(written.reason);
}

bool ScriptRunner::Start() {
  // Read as it comes: a pipe with no writer yet is waited on by the event loop, not in open().
  reader_.emplace(QFile::encodeName(path_).toStdString());
  // Opening comes first, so a failure returns with the platform's focus and message settings
  // untouched.
  if (!reader_->Opened()) {
    system::PrintErrorAt(shownName_.toLocal8Bit().toStdString(),
                         "cannot open the script: " + reader_->Error().message());
    return false;
  }
  // From here on only the script moves the shell's focus; otherwise an activation by the window
  // manager, arriving at its own time, could change which screen the next command acts on.
  platform_.FollowWindowManagerFocus(false);
  platform_.SetMessageOutput(MessageOutput::StandardError);
  notifier_ = new QSocketNotifier(reader_->Descriptor(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ScriptRunner::ReadAvailable);
  return true;
}

void ScriptRunner::ReadAvailable() {
  char buffer[4096];
  const std::optional<std::size_t> count = reader_->ReadAvailable(buffer, sizeof buffer);
  // No value means that nothing could be read yet, whereas a count of zero is the end. RunNextLine
  // asks the reader afterwards whether that end was an error.
  if (!count) return;  // nothing after all
  if (*count > 0) {
    pending_.append(buffer, static_cast<qsizetype>(*count));
  } else {
    // The notifier must go off as well, as it does below: a descriptor at its end stays readable
    // and would fire again and again.
    atEnd_ = true;
  }
  // Read no further while a whole line, or more than a line may hold, waits to be run.
  if (atEnd_ || LineEnd(pending_) >= 0 || pending_.size() > kMaxLineBytes) notifier_->setEnabled(false);
  Schedule();
}

void ScriptRunner::Schedule() {
  // A read and a finished line can both ask for the next turn; the flag keeps it to one pending
  // timer, so that two lines never run in the same turn on that account.
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &ScriptRunner::RunNextLine);
}

// One line per turn of the event loop, so that what a line started (a window shown, a dialog
// opened, a widget deleted) has happened before the next line runs.
void ScriptRunner::RunNextLine() {
  // Cleared before anything else, so that this turn or a later read can schedule the next one.
  scheduled_ = false;
  if (done_) return;
  // Once the program is ending (a close, a termination signal), the script has nothing to act on.
  if (!shell_.Running() || system::ProcessSignals::EndRequested()) {
    done_ = true;
    return;
  }
  // A save that the last line set off after it ran (from the event loop) is that line's.
  if (FailAtRefusedSave()) return;
  if (skipLineFeed_ && !pending_.isEmpty()) {
    if (pending_.front() == '\n') pending_.remove(0, 1);
    skipLineFeed_ = false;
  }
  const qsizetype end = LineEnd(pending_);
  // An unfinished line is measured by what has come so far. As reading stops beyond the limit,
  // pending_ exceeds it by no more than one buffer of 4096 bytes.
  if ((end < 0 ? pending_.size() : end) > kMaxLineBytes) {
    ++lineNumber_;
    Fail(QString("the line is longer than %1 bytes").arg(kMaxLineBytes));
    return;
  }
  // Nothing is scheduled here: the next read does that once more bytes or the end arrive.
  if (end < 0 && !atEnd_) {
    notifier_->setEnabled(true);  // wait for the rest of the line
    return;
  }
  // After a read error the unfinished rest is not run, since it may be only part of a command.
  // Whole lines received before the error have been run by now.
  if (end < 0 && reader_->Error()) {
    ++lineNumber_;
    Fail(QString("cannot read the script: %1").arg(QString::fromStdString(reader_->Error().message())));
    return;
  }
  // Only an empty rest finishes the script; a last line without a line end is still run, and the
  // turn after it comes here.
  if (end < 0 && pending_.isEmpty()) {
    Finish();
    return;
  }
  const QByteArray raw = end < 0 ? pending_ : pending_.left(end);
  // The end character must be looked at before the removal below takes it out of pending_.
  skipLineFeed_ = end >= 0 && pending_[end] == '\r';
  pending_.remove(0, end < 0 ? pending_.size() : end + 1);
  // Blank lines and comments count too, so the number in a message is the line's place in the
  // script.
  ++lineNumber_;
  const ScriptLine line = ParseScriptLine(raw);
  if (line.kind == ScriptLine::Kind::Invalid) {
    Fail(line.error);
    return;
  }
  if (line.kind == ScriptLine::Kind::Command) {
    const QString error = Perform(line);
    // A command that fails because the program is ending (a signal closed the windows) is no
    // fault of the script.
    if (!error.isEmpty() && !system::ProcessSignals::EndRequested()) {
      Fail(error);
      return;
    }
    // This catches a save refused while the command ran; the check at the start of the next turn
    // catches one refused later, before the line number moves on.
    if (FailAtRefusedSave()) return;
  }
  // The line itself may have ended the program, in which case no further turn is scheduled.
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

bool ScriptRunner::FailAtRefusedSave() {
  const std::string refusal = saveWatch_.TakeRefusal();
  if (refusal.empty() || system::ProcessSignals::EndRequested()) return false;
  // The reason may name a file, so it is decoded as file names are.
  Fail("the draws were not saved: " + QFile::decodeName(refusal.c_str()));
  return true;
}

// Reports the place as name and line, such as <stdin>:3. exit() only asks the event loop to end,
// so done_ is what stops a turn that is already scheduled from running another line.
void ScriptRunner::Fail(const QString& message) {
  done_ = true;
  system::PrintErrorAt(QString("%1:%2").arg(shownName_).arg(lineNumber_).toLocal8Bit().toStdString(),
                       message.toLocal8Bit().toStdString());
  QCoreApplication::exit(2);
}

// Checks go from the command's name to its argument count to the program's situation, and only
// then is it run. The first two errors are complete messages; those of the situation or the run
// get the command's name from ScriptError.
QString ScriptRunner::Perform(const ScriptLine& parsed) {
  const shell::ScriptCommand* command = shell::ScriptCommandNamed(parsed.command.toStdString());
  if (command == nullptr) return "unknown command " + Quoted(parsed.command);
  // A command that takes the rest of the line needs at least one word, so file names with blanks
  // pass; the others need their exact count.
  const bool countFits = command->arguments == shell::kRestOfLine ? !parsed.arguments.isEmpty()
                                                                  : parsed.arguments.size() == command->arguments;
  if (!countFits) return QString("%1 takes %2").arg(parsed.command, ToQString(command->form));
  // The methods behind Run use windows and widgets without checking them, so a command that needs
  // one has to be refused here when it is absent.
  const std::string refusal = shell::ScriptRefusal(*command, parsed.rest.toStdString(), Situation());
  const QString error = refusal.empty() ? Run(command->id, parsed) : QString::fromStdString(refusal);
  if (error.isEmpty()) return error;
  return QString::fromStdString(shell::ScriptError(command->name, error.toStdString()));
}

shell::ScriptSituation ScriptRunner::Situation() const {
  return {
      .windowOpen = shell_.Focused() != nullptr || shell_.MainWindow() != nullptr,
      .dialogOpen = shell_.OpenDialog() != nullptr,
      .boxOpen = DesktopScript::OpenBox() != nullptr,
      .onStatistics = desktop_.OnStatistics(),
      .outputProblem = streams_.outputClosed ? streams_.OutputProblem() : std::string(),
  };
}

QString ScriptRunner::Run(shell::ScriptCommandId id, const ScriptLine& line) {
  using Id = shell::ScriptCommandId;
  switch (id) {
    case Id::Focus:
      return Focus(line);
    case Id::Button:
      return Button(line);
    case Id::Menu:
      return Menu(line);
    case Id::Click:
      return Click(line);
    case Id::State:
      return State(line);
    case Id::Texts:
      return Texts(line);
    case Id::Menus:
      return Menus(line);
    case Id::Dialog:
      return Dialog(line);
    case Id::Ok:
      return Ok(line);
    case Id::Shot:
      return Shot(line);
    case Id::Window:
      return Window(line);
    case Id::Key:
      return Key(line);
    case Id::Press:
    case Id::Copy:
    case Id::Clipboard:
    case Id::Picture:
    case Id::Print:
    case Id::Import:
    case Id::Export:
    case Id::Undo:
    case Id::Statistics:
    case Id::Check:
    case Id::Tables:
    case Id::Save:
      break;
  }
  // With no default above, a compiler can warn when a new command is missing from the switch.
  // Target() is evaluated for each of these commands, so a window must be open even for those that
  // do not act on a screen.
  DesktopScript::Result result = desktop_.Perform(id, line, Target());
  // Lines are printed only after success, and a failure to print them becomes the command's error.
  return result.error.isEmpty() && !result.lines.empty() ? PrintLines(result.lines) : result.error;
}

shell::ScreenWindow& ScriptRunner::Target() const {
  // Falls back to the main window when no screen has the focus; one of the two must exist.
  return shell_.Focused() != nullptr ? *shell_.Focused() : *shell_.MainWindow();
}

QString ScriptRunner::Focus(const ScriptLine& line) {
  const QString& which = line.arguments[0];
  if (which == "statistics") return desktop_.FocusStatistics();
  desktop_.LeaveStatistics();
  shell::ScreenWindow* target = nullptr;
  if (which == "top") {
    target = shell_.Top();
  } else if (const ScriptNumber number = ParseScriptNumber(which);
             number.form == ScriptNumber::Form::Number && shell::ViewStateOf(number.value)) {
    // Two failures are kept apart: a valid number whose screen is closed is reported as not open,
    // while a number without a screen falls to the message below.
    target = shell_.Find(*shell::ViewStateOf(number.value));
    if (target == nullptr) return QString("screen %1 is not open").arg(number.value);
  } else {
    return QString("%1 is not a screen number (0 to 13), top or statistics").arg(Quoted(which));
  }
  platform_.Activate(*target);
  // Activating the widget no longer moves the shell's focus, since Start turned that off, so it is
  // given explicitly.
  shell_.GiveFocus(*target);
  return {};
}

QString ScriptRunner::Button(const ScriptLine& line) {
  const auto id = NumberArgument(line.arguments[0]);
  if (const QString* error = std::get_if<QString>(&id)) return *error;
  QPushButton* button = platform_.Widget(Target())->Button(std::get<int>(id));
  if (button == nullptr) return QString("the screen has no button %1").arg(std::get<int>(id));
  // As with the mouse, a disabled button ignores the click, and the command still succeeds.
  button->click();
  return {};
}

QString ScriptRunner::Menu(const ScriptLine& line) {
  const auto id = NumberArgument(line.arguments[0]);
  if (const QString* error = std::get_if<QString>(&id)) return *error;
  QAction* action = platform_.Widget(Target())->MenuAction(std::get<int>(id));
  if (action == nullptr) return QString("the screen's menu has no item %1").arg(std::get<int>(id));
  action->trigger();  // a grayed item does nothing
  return {};
}

QString ScriptRunner::Click(const ScriptLine& line) {
  const ScriptNumber xNumber = ParseScriptNumber(line.arguments[0]);
  const ScriptNumber yNumber = ParseScriptNumber(line.arguments[1]);
  // Both words are tested for this first, so `5x 99999999999` is reported as not being numbers
  // rather than as out of range.
  if (xNumber.form == ScriptNumber::Form::NotANumber || yNumber.form == ScriptNumber::Form::NotANumber) {
    return "X and Y must be numbers";
  }
  if (xNumber.form == ScriptNumber::Form::OutOfRange || yNumber.form == ScriptNumber::Form::OutOfRange) {
    return QString("(%1, %2) is out of range").arg(line.arguments[0], line.arguments[1]);
  }
  const int x = xNumber.value;
  const int y = yNumber.value;
  // Coordinates count from 0, so x equal to kClientWidth is already outside.
  if (x < 0 || x >= shell::kClientWidth || y < 0 || y >= shell::kClientHeight) {
    return QString("(%1, %2) is outside the client area (0..%3, 0..%4)")
        .arg(x)
        .arg(y)
        .arg(shell::kClientWidth - 1)
        .arg(shell::kClientHeight - 1);
  }
  shell::ScreenWindow& window = Target();
  // A click on a push button presses it, as on the screen.
  if (const shell::ButtonDefinition* button = window.ButtonAt({x, y})) {
    // MouseDown would bypass the Qt button lying over the client area, so the button is clicked
    // itself.
    platform_.Widget(window)->Button(button->id)->click();
  } else {
    shell_.MouseDown(window, {x, y});
  }
  return {};
}

QString ScriptRunner::State(const ScriptLine&) {
  return PrintLines({shell::StateLine(shell_.State(), shell_.Find(shell::ViewState::EnterNewData) != nullptr)});
}

QString ScriptRunner::Texts(const ScriptLine&) { return PrintLines(shell::TextLines(Target().Texts())); }

QString ScriptRunner::Menus(const ScriptLine&) { return PrintLines(shell::MenuLines(Target())); }

QString ScriptRunner::Dialog(const ScriptLine&) {
  // A dialog of the shell goes before a message box: the box is described only while the shell has
  // none open. Ok chooses in the same order.
  if (const QMessageBox* box = DesktopScript::OpenBox(); box != nullptr && shell_.OpenDialog() == nullptr) {
    return PrintLines(DesktopScript::BoxLines(*box));
  }
  if (shell_.OpenDialog() == nullptr || platform_.Dialog() == nullptr) return "no dialog is open";
  return PrintLines(shell::DialogLines(*shell_.OpenDialog()));
}

QString ScriptRunner::Ok(const ScriptLine&) {
  if (QMessageBox* box = DesktopScript::OpenBox(); box != nullptr && shell_.OpenDialog() == nullptr) {
    // Yes is preferred and OK is the fallback; button() gives null for a button the box does not
    // have.
    QAbstractButton* yes =
        box->button(QMessageBox::Yes) != nullptr ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
    if (yes == nullptr) return "the box has no OK or Yes";
    yes->click();
    return {};
  }
  if (shell_.OpenDialog() == nullptr || platform_.Dialog() == nullptr) return "no dialog is open";
  platform_.Dialog()->OkButton().click();
  return {};
}

// Saves the shell's own surface, without the Qt menu bar and push buttons that Window includes.
QString ScriptRunner::Shot(const ScriptLine& line) { return SavePng(ImageView(Target().Surface()), line.rest); }

QString ScriptRunner::Window(const ScriptLine& line) {
  QWidget* window = desktop_.OnStatistics() ? desktop_.StatisticsWidget() : platform_.Widget(Target());
  // grab() renders the widget with its children, so windows lying over it do not show, nor does
  // the window manager's frame.
  return SavePng(window->grab().toImage(), line.rest);
}

// The key goes where the keyboard's would: into an open popup menu, else into an open dialog,
// else to the focused window.
QString ScriptRunner::Key(const ScriptLine& line) {
  const std::optional<QKeyCombination> key = KeyOfName(line.arguments[0]);
  if (!key) return QString("%1 is not a key name").arg(Quoted(line.arguments[0]));
  if (QWidget* popup = QApplication::activePopupWidget()) {
    PressKey(*popup, *key);
    return {};
  }
  QWidget* window = platform_.ModalBox() != nullptr ? platform_.ModalBox() : platform_.Widget(Target());
  // A modal box keeps the key even when the statistics window holds the script's focus.
  if (platform_.ModalBox() == nullptr && desktop_.OnStatistics()) window = desktop_.StatisticsWidget();
  // Starting at the focused child lets Return on a push button pass from the button, which is no
  // default button, up to ScreenWidget, which then clicks it.
  PressKey(window->focusWidget() != nullptr ? *window->focusWidget() : *window, *key);
  return {};
}

}  // namespace tavimar::qt
