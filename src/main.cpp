// tavimar5: the Tavimar 5 Lottery Analyzer.
//
// The command line, then the program's composition run by the Qt presentation.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <variant>

#include "program/command_line.h"
#include "program/composition.h"
#include "qt/data_location.h"
#include "qt/history_file.h"
#include "qt/images.h"
#include "qt/process_signals.h"
#include "qt/qt_platform.h"
#include "qt/script_runner.h"
#include "qt/single_instance.h"
#include "shell/shell.h"
#include "version.h"

namespace {

using namespace tavimar;
using program::CommandLine;

// Ends the program for --help, --version and a bad command line.
void Answer(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::Run:
      return;
    case CommandLine::Action::Help:
      std::fputs(program::HelpText().c_str(), stdout);
      std::exit(0);
    case CommandLine::Action::Version:
      std::printf("%s %.*s\n", kProgramName.data(), static_cast<int>(kProgramVersion.size()), kProgramVersion.data());
      std::exit(0);
    case CommandLine::Action::Error:
      std::fprintf(stderr, "tavimar5: %s\n%s", commandLine.error.c_str(), program::UsageLine().c_str());
      std::exit(2);
  }
}

bool DisplayAvailable() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Notices of Qt that are no news to the user: the offscreen platform's whenever a window is
// raised or resized, and those about the session's runtime folder, which the program does not use.
bool IsNoNews(const QString& message) {
  return message.startsWith("This plugin does not support") ||
         (message.startsWith("QStandardPaths: ") &&
          (message.contains("XDG_RUNTIME_DIR") || message.contains("runtime directory")));
}

void QuietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && IsNoNews(message)) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = program::ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  Answer(commandLine);
  if (!DisplayAvailable()) {
    if (!commandLine.scriptPath) {
      std::fputs("tavimar5: no display to show the windows on (DISPLAY is not set); --script runs without one\n",
                 stderr);
      return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt takes the class of every window from the application's name (and the instance from the
  // program's file name), so the desktop entry can group them.
  QCoreApplication::setApplicationName(QString::fromUtf8(kWindowClass.data(), kWindowClass.size()));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kProgramName.data(), kProgramName.size()));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
  const auto settled = qt::SettleDataLocation(commandLine.dataFile);
  if (const auto* error = std::get_if<qt::DataLocationError>(&settled)) {
    std::fprintf(stderr, "tavimar5: %s\n", error->message.c_str());
    return error->exitCode;
  }
  const qt::DataLocation& data = std::get<qt::DataLocation>(settled);

  // From here on a termination request ends the program as a close does, and the lock goes.
  qt::ProcessSignals processSignals;
  // A second copy ends before it shows anything, or starts anything that could.
  const qt::SingleInstance instance(data.file + ".lock");
  if (instance.Result() == qt::SingleInstance::Outcome::AlreadyRunning) {
    std::fprintf(stderr, "tavimar5: already running on %s; brought it to the front\n", data.file.c_str());
    instance.BringOwnerToFront();
    return 0;
  }
  if (!data.saveProblem.empty())
    std::fprintf(stderr, "tavimar5: draws entered cannot be saved: %s\n", data.saveProblem.c_str());
  if (instance.Result() == qt::SingleInstance::Outcome::Unavailable) {
    std::fprintf(stderr, "tavimar5: cannot make the lock file %s.lock (%s); running without it\n", data.file.c_str(),
                 instance.Problem().c_str());
  }

  // Whole scale factors only, so that the screens' pixels are never smoothed.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  qInstallMessageHandler(QuietPlatformNotices);
  // The command line is the program's own: Qt gets only the program's name.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QApplication::setWindowIcon(qt::AppIcon());

  const program::Composition program = program::Compose();
  qt::HistoryFile historyFile(data.file,
                              commandLine.scriptPath ? qt::MessageOutput::StandardError : qt::MessageOutput::Box);
  shell::AppState state(data::DrawStore(historyFile.Load()));
  state.historySaver = &historyFile;
  qt::QtPlatform platform;
  shell::Shell shell(state, program.handlers, program.catalog, platform);
  platform.Attach(shell);
  processSignals.Listen(
      app,
      [&shell] {
        if (shell::ScreenWindow* main = shell.MainWindow()) shell.RequestClose(*main);
      },
      [&platform] { platform.BringToFront(); });
  shell.Start();

  std::optional<qt::ScriptRunner> script;
  if (commandLine.scriptPath) {
    script.emplace(shell, platform, QString::fromStdString(*commandLine.scriptPath));
    if (!script->Start()) return 2;
  }
  return QApplication::exec();
}
