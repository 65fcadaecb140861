// tavimar5: the Tavimar 5 Lottery Analyzer.
//
// The command line, then the program's composition run by the Qt presentation.

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "program/answer_output.h"
#include "program/beside_running_copy.h"
#include "program/command_line/command_line.h"
#include "program/composition.h"
#include "program/run_mode.h"
#include "program/statistics/part_statistics.h"
#include "qt/files/data_folder.h"
#include "qt/program_windows/program_windows.h"
#include "qt/program_windows/signal_listener.h"
#include "qt/script/script_runner.h"
#include "qt/windows/images.h"
#include "qt/windows/platform_plugins.h"
#include "qt/windows/user_message.h"
#include "system/data_location.h"
#include "system/display_check.h"
#include "system/process_signals.h"
#include "system/scale_factor.h"
#include "system/standard_error.h"
#include "system/standard_streams.h"
#include "version.h"

namespace {

using namespace tavimar;
using program::CommandLine;

// --help, --version and a bad command line.
int Answer(const CommandLine& commandLine, const system::StandardStreams& streams) {
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      return program::WriteAnswer(program::HelpText(), streams);
    case CommandLine::Action::Version:
      return program::WriteAnswer(std::string(kProgramName) + " " + std::string(kProgramVersion) + "\n", streams);
    case CommandLine::Action::Run:
    case CommandLine::Action::Error:
      break;
  }
  system::PrintError(commandLine.error);
  system::PrintLines(program::UsageLine());
  return 2;
}

// Notices of Qt that are no news to the user: the offscreen platform's whenever a window is
// raised or resized, and those about the session's runtime folder, which the program does not use.
bool IsNoNews(const QString& message) {
  return message.startsWith("This plugin does not support") ||
         (message.startsWith("QStandardPaths: ") &&
          (message.contains("XDG_RUNTIME_DIR") || message.contains("runtime directory")));
}

// Qt's word that the platform plugin it was given (the one checked before) would not start, which
// would end in an abort; it lists the plugins it has.
bool IsPlatformFailure(const QString& message) {
  return message.contains("no Qt platform plugin could be initialized");
}

// Says which platform Qt could not start (the one main() gave it) and whether Qt has its plugin,
// and ends with exit code 1; in the middle of building the application, nothing of it is to be
// taken down.
[[noreturn]] void EndAtPlatformFailure(const QString& message) {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(';', 0, 0);
  const QStringList installed =
      message.section("Available platform plugins are:", 1).trimmed().chopped(1).split(", ", Qt::SkipEmptyParts);
  system::PrintError(
      system::PlatformStartProblem(platform.toStdString(), installed.contains(platform.section(':', 0, 0))));
  std::fflush(stdout);
  std::_Exit(1);
}

void QuietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsNoNews(message)) return;
  // Said again, plainly, by the failure that follows, or by the program where Qt went on offscreen.
  if (type != QtFatalMsg && message.startsWith("Could not ") && message.contains("Qt platform plugin")) return;
  if (type == QtWarningMsg && message.startsWith("could not connect to display")) return;
  if (type == QtFatalMsg && IsPlatformFailure(message)) EndAtPlatformFailure(message);
  system::PrintLines(qFormatLogMessage(type, context, message).toLocal8Bit().toStdString());
  if (type == QtFatalMsg) std::abort();
}

// The windows need a display; a script can do without one. Qt is given the one platform that was
// checked, and tries no other (but offscreen, to tell that an X display it was left to open did
// not open). None, with the reason on standard error, where there is no display to use.
std::optional<system::PlatformChoice> ChooseDisplay(bool script) {
  system::PlatformChoice display = system::ChoosePlatform(system::ReadDisplayEnvironment(qt::PlatformPluginFolders),
                                                          system::SystemDisplayProbes(), script);
  if (display.platform.empty()) {
    system::PrintError(display.problem);
    return std::nullopt;
  }
  qputenv("QT_QPA_PLATFORM", display.QtPlatforms().c_str());
  // Whole scale factors only, so that the screens' pixels are never smoothed: Qt takes this one as
  // it is, whatever its rounding policy for the screens' own.
  if (const auto whole = system::WholeScaleFactor(qgetenv("QT_SCALE_FACTOR").toStdString())) {
    qputenv("QT_SCALE_FACTOR", whole->c_str());
  }
  return display;
}

// Qt takes the class of every window from the application's name (and the instance from the
// program's file name), so the desktop entry can group them.
void NameTheApplication() {
  QCoreApplication::setApplicationName(QString::fromUtf8(kWindowClass.data(), kWindowClass.size()));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kProgramName.data(), kProgramName.size()));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
}

// The windows, for the user's run and a script's alike: the display chosen, the draw-history file
// settled and taken (or the copy that runs on it asked), Qt started, and `run` given the windows
// once they are open; the exit code.
int WithWindows(const CommandLine& commandLine, char** argv, const std::function<int(qt::ProgramWindows&)>& run) {
  const std::optional<system::PlatformChoice> display = ChooseDisplay(commandLine.scriptPath.has_value());
  if (!display) return 1;
  NameTheApplication();
  const auto settled = program::DataLocationFor(commandLine, qt::DataFolder());
  if (const int* exitCode = std::get_if<int>(&settled)) return *exitCode;
  const system::DataLocation& data = std::get<system::DataLocation>(settled);
  // From here on a termination request ends the program, and the lock goes.
  const system::ProcessSignals processSignals;
  program::InstanceStart start(data, commandLine.scriptPath.has_value(), commandLine.openPath);
  if (start.Ended()) return *start.Ended();

  // Whole scale factors only, so that the screens' pixels are never smoothed.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  qInstallMessageHandler(QuietPlatformNotices);
  // The command line is the program's own: Qt gets only the program's name.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (!display->StartedAs(QGuiApplication::platformName().toStdString())) {
    system::PrintError(display->failure);
    return 1;
  }
  QApplication::setWindowIcon(qt::AppIcon());
  const qt::MessageOutput output = commandLine.scriptPath ? qt::MessageOutput::StandardError : qt::MessageOutput::Box;
  if (start.ImportRunning()) {
    QObject listening;  // a termination request ends the wait
    qt::ListenToSignals(listening, processSignals, [] { QCoreApplication::exit(0); });
    qt::TellAndWait(output,
                    QFile::decodeName(("an import is running on " + data.file + "; try again when it ends").c_str()));
    return system::ProcessSignals::EndRequested() ? 0 : 1;
  }
  int status = 0;
  {
    // Everything of the windows lives in here and is gone when it ends; Qt itself stays.
    const program::Composition program = program::Compose();
    // The statistics, the print dialog and whatever else the context menus offer are made (and
    // their parts loaded) when they are first asked for.
    program::PartStatistics statistics;
    qt::ProgramWindows windows(data, start.Access(data), start.Channel(), output, processSignals);
    if (windows.Open(program.handlers, program.catalog, statistics)) status = run(windows);
  }
  // Qt 6.4's Wayland plugin may hang for good in its own teardown (its event thread waits for a
  // read that the main thread began and never ends). With nothing of the program's left but the
  // socket and the lock, the process ends without that teardown there.
  if (QGuiApplication::platformName().startsWith("wayland")) {
    start.Release();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}

int RunWindows(const CommandLine& commandLine, char** argv) {
  return WithWindows(commandLine, argv, [&commandLine](qt::ProgramWindows& windows) {
    if (commandLine.openPath) windows.Offer(*commandLine.openPath, {});
    return windows.Exec();
  });
}

int RunScript(const CommandLine& commandLine, const system::StandardStreams& streams, char** argv) {
  return WithWindows(commandLine, argv, [&commandLine, &streams](qt::ProgramWindows& windows) {
    qt::ScriptRunner script(windows.Shell(), windows.Platform(), QString::fromStdString(*commandLine.scriptPath),
                            streams);
    // A file opened with the program is asked about as a drop of it is; the script starts once
    // its question is up, as the user meets it.
    if (commandLine.openPath) {
      windows.Offer(*commandLine.openPath, [&script] {
        if (!script.Start()) QCoreApplication::exit(2);
      });
    } else if (!script.Start()) {
      return 2;
    }
    return windows.Exec();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const system::StandardStreams streams = system::SettleStandardStreams();
  const CommandLine commandLine = program::ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  switch (program::RunModeOf(commandLine)) {
    case program::RunMode::Answer:
      return Answer(commandLine, streams);
    case program::RunMode::Verb:
      NameTheApplication();
      return program::RunVerb(commandLine, qt::DataFolder(), streams);
    case program::RunMode::Windows:
      return RunWindows(commandLine, argv);
    case program::RunMode::Script:
      return RunScript(commandLine, streams, argv);
  }
  return 2;
}
