// tavimar5: the Tavimar 5 Lottery Analyzer.
//
// The command line, then the program's composition run by the Qt presentation.

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/built_in_history.h"
#include "program/answer_output.h"
#include "program/beside_running_copy.h"
#include "program/command_line.h"
#include "program/composition.h"
#include "program/draw_exchange.h"
#include "program/part_statistics.h"
#include "qt/data_folder.h"
#include "qt/desktop_actions.h"
#include "qt/hand_over.h"
#include "qt/history_file.h"
#include "qt/images.h"
#include "qt/platform_plugins.h"
#include "qt/qt_platform.h"
#include "qt/script_runner.h"
#include "qt/signal_listener.h"
#include "qt/user_message.h"
#include "shell/shell.h"
#include "system/data_location.h"
#include "system/display_check.h"
#include "system/history_access.h"
#include "system/instance_channel.h"
#include "system/process_signals.h"
#include "system/scale_factor.h"
#include "system/single_instance.h"
#include "system/standard_error.h"
#include "system/standard_streams.h"
#include "version.h"

namespace {

using namespace tavimar;
using program::CommandLine;

// Ends the program for --help, --version and a bad command line.
void Answer(const CommandLine& commandLine, const system::StandardStreams& streams) {
  switch (commandLine.action) {
    case CommandLine::Action::Run:
      return;
    case CommandLine::Action::Help:
      std::exit(program::WriteAnswer(program::HelpText(), streams));
    case CommandLine::Action::Version:
      std::exit(program::WriteAnswer(std::string(kProgramName) + " " + std::string(kProgramVersion) + "\n", streams));
    case CommandLine::Action::Error:
      system::PrintError(commandLine.error);
      std::fputs(program::UsageLine().c_str(), stderr);
      std::exit(2);
  }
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
  system::PrintNotice(qFormatLogMessage(type, context, message).toLocal8Bit().toStdString());
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  const system::StandardStreams streams = system::SettleStandardStreams();
  const CommandLine commandLine = program::ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  Answer(commandLine, streams);
  const bool verb = commandLine.statistics || commandLine.exportPath || commandLine.importPath;
  // The windows need a display; a script can do without one, a command-line verb needs none. Qt
  // is given the one platform that was checked, and tries no other (but offscreen, to tell that
  // an X display it was left to open did not open).
  system::PlatformChoice display;
  if (!verb) {
    display = system::ChoosePlatform(system::ReadDisplayEnvironment(qt::PlatformPluginFolders),
                                     system::SystemDisplayProbes(), commandLine.scriptPath.has_value());
    if (display.platform.empty()) {
      system::PrintError(display.problem);
      return 1;
    }
    qputenv("QT_QPA_PLATFORM", display.QtPlatforms().c_str());
    // Whole scale factors only, so that the screens' pixels are never smoothed: Qt takes this
    // one as it is, whatever its rounding policy for the screens' own.
    if (const auto whole = system::WholeScaleFactor(qgetenv("QT_SCALE_FACTOR").toStdString())) {
      qputenv("QT_SCALE_FACTOR", whole->c_str());
    }
  }
  // Qt takes the class of every window from the application's name (and the instance from the
  // program's file name), so the desktop entry can group them.
  QCoreApplication::setApplicationName(QString::fromUtf8(kWindowClass.data(), kWindowClass.size()));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kProgramName.data(), kProgramName.size()));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
  const bool onlyReads = commandLine.statistics || commandLine.exportPath;
  const auto settled = system::SettleDataLocation(commandLine.dataFile, qt::DataFolder(),
                                                  onlyReads ? system::DataUse::Reading : system::DataUse::Saving);
  if (const auto* error = std::get_if<system::DataLocationError>(&settled)) {
    system::PrintError(error->message);
    return error->exitCode;
  }
  const system::DataLocation& data = std::get<system::DataLocation>(settled);
  // --report, --check and --export only read the history and print: no window, no lock.
  if (commandLine.statistics) return program::RunStatistics(*commandLine.statistics, data.file, streams);
  if (commandLine.exportPath) return program::ExportHistory(data.file, *commandLine.exportPath, streams);
  if (commandLine.importPath) return program::ImportHistory(data, *commandLine.importPath, streams);

  // From here on a termination request ends the program, and the lock goes.
  system::ProcessSignals processSignals;
  std::optional<system::SingleInstance> instance;
  if (data.unusable.empty()) instance.emplace(system::LockPathOf(data.file));
  // The copy that holds the lock answers those that start after it; it goes before the lock.
  const bool first = instance && instance->Result() == system::SingleInstance::Outcome::First;
  const system::ChannelPlace place =
      system::InstanceChannelPlace(data.file, system::ChannelFoldersOfEnvironment(), first);
  std::optional<system::InstanceServer> channel;
  if (first) channel.emplace(place);
  // A second copy started by the user brings the first to the front (and hands it the file it was
  // opened with) and ends before it shows anything; a script run next to it works on the same
  // draws without saving. Beside an import neither has anything to do.
  bool importRunning = false;
  if (instance && instance->Result() == system::SingleInstance::Outcome::AlreadyRunning) {
    const char* token = std::getenv(system::kActivationTokenVariable);
    const system::InstanceRequest request = commandLine.scriptPath ? system::InstanceRequest::Check
                                            : commandLine.openPath ? system::InstanceRequest::Open
                                                                   : system::InstanceRequest::Front;
    const program::BesideRunningCopy beside =
        program::AskTheRunningCopy(place, data.file, request, token != nullptr ? token : "", commandLine.openPath);
    if (beside.exitCode) return *beside.exitCode;
    importRunning = beside.importRunning;
  }

  // Whole scale factors only, so that the screens' pixels are never smoothed.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  qInstallMessageHandler(QuietPlatformNotices);
  // The command line is the program's own: Qt gets only the program's name.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (!display.StartedAs(QGuiApplication::platformName().toStdString())) {
    system::PrintError(display.failure);
    return 1;
  }
  QApplication::setWindowIcon(qt::AppIcon());
  const qt::MessageOutput output = commandLine.scriptPath ? qt::MessageOutput::StandardError : qt::MessageOutput::Box;
  // A termination request ends the program from the first box on: while the windows are not up
  // yet by ending what waits, afterwards by closing the main window at once.
  shell::Shell* running = nullptr;
  qt::QtPlatform* shown = nullptr;
  qt::ListenToSignals(app, processSignals, [&running] {
    if (running == nullptr) {
      QCoreApplication::exit(0);
    } else {
      running->CloseMainWindow();  // at once: no question about a draw being entered
    }
  });
  if (importRunning) {
    qt::TellAndWait(output,
                    QFile::decodeName(("an import is running on " + data.file + "; try again when it ends").c_str()));
    return system::ProcessSignals::EndRequested() ? 0 : 1;
  }

  // Everything of the windows lives in here and is gone when it returns; Qt itself stays.
  const int status = [&]() -> int {
    const program::Composition program = program::Compose();
    const system::HistoryAccess access = system::SettleHistoryAccess(data, instance ? &*instance : nullptr);
    // Files handed over by copies that start wait for the windows, and are asked about one at a time.
    qt::HandOver handOver;
    // The requests of copies that start are answered for as long as the windows are there.
    QObject answering;
    if (channel) {
      qt::ListenToInstances(answering, *channel, [&](const system::ServedRequest& served, qt::InstanceReply reply) {
        if (shown != nullptr) shown->BringToFront(served.activationToken);
        if (served.request != system::InstanceRequest::Open) return reply(system::InstanceAnswer::Shown);
        handOver.Offer(served.file, [reply = std::move(reply)](qt::HandOver::Outcome outcome) {
          using enum shell::HandedFiles::Outcome;
          reply(outcome == Asked     ? system::InstanceAnswer::Asked
                : outcome == Waiting ? system::InstanceAnswer::Waiting
                                     : system::InstanceAnswer::Busy);
        });
      });
    }
    std::vector<std::string> notices = access.notices;
    if (channel && !channel->Listening()) notices.push_back(program::NoChannelText(data.file, channel->Problem()));
    for (const std::string& notice : notices) {
      qt::TellAndWait(output, QFile::decodeName(notice.c_str()));
      if (system::ProcessSignals::EndRequested()) return 0;
    }
    qt::HistoryFile historyFile(data.file, output);
    if (!access.readOnly.empty()) historyFile.MakeReadOnly(access.readOnly);
    shell::AppState state(data::DrawStore(access.useFile ? historyFile.Load() : data::BuiltInHistory()));
    state.historySaver = &historyFile;
    if (system::ProcessSignals::EndRequested()) return 0;  // while a box said what was wrong with the file
    qt::QtPlatform platform;
    platform.AcceptHistoryDrops(data.file);
    shell::Shell shell(state, program.handlers, program.catalog, platform);
    platform.Attach(shell);
    // The statistics, the print dialog and whatever else the context menus offer are made (and
    // their parts loaded) when they are first asked for.
    program::PartStatistics statistics;
    qt::DesktopActions actions(shell, platform, data.file, statistics);
    running = &shell;
    shown = &platform;
    shell.Start();
    handOver.Attach(shell, platform, actions);

    std::optional<qt::ScriptRunner> script;
    if (commandLine.scriptPath) {
      script.emplace(shell, platform, QString::fromStdString(*commandLine.scriptPath), streams);
    }
    // A file opened with the program is asked about as a drop of it is; a script starts once its
    // question is up, as the user meets it.
    if (commandLine.openPath) {
      handOver.Offer(*commandLine.openPath, [&script](qt::HandOver::Outcome) {
        if (script && !script->Start()) QCoreApplication::exit(2);
      });
    } else if (script && !script->Start()) {
      return 2;
    }
    const int ended = QApplication::exec();
    handOver.Detach();
    return ended;
  }();
  running = nullptr;
  shown = nullptr;
  // Qt 6.4's Wayland plugin may hang for good in its own teardown (its event thread waits for a
  // read that the main thread began and never ends). With nothing of the program's left but the
  // socket and the lock, the process ends without that teardown there.
  if (QGuiApplication::platformName().startsWith("wayland")) {
    channel.reset();
    instance.reset();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
