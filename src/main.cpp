// tavimar5: the Tavimar 5 Lottery Analyzer.
//
// The command line, then the program's composition run by the Qt presentation.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "program/composition.h"
#include "qt/history_file.h"
#include "qt/images.h"
#include "qt/qt_platform.h"
#include "qt/script_runner.h"
#include "qt/single_instance.h"
#include "shell/shell.h"
#include "version.h"

namespace {

using namespace tavimar;

struct Options {
  QString dataFile;                   // empty: the per-user default
  std::optional<QString> scriptPath;  // "-" for standard input
};

constexpr const char* kUsage =
    "Usage: tavimar5 [--data FILE] [--script FILE]\n"
    "The Tavimar 5 Lottery Analyzer: frequencies, regressions, charts and a data-entry screen for the\n"
    "5-of-35 lottery game.\n"
    "\n"
    "  --data FILE    the draw-history file to use (default: draws.dat in the per-user data folder);\n"
    "                 one copy of the program runs per file\n"
    "  --script FILE  perform the commands of FILE (- for standard input) one line at a time on the\n"
    "                 window that holds the focus, then end; runs without a display if there is none\n"
    "  --help         show this text\n"
    "  --version      show the version\n";

// Reads the command line; exits for --help, --version and bad arguments.
Options ParseCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help("help");
  const QCommandLineOption version("version");
  const QCommandLineOption data("data", "", "FILE");
  const QCommandLineOption script("script", "", "FILE");
  parser.addOptions({help, version, data, script});
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    const QString error = parser.errorText().isEmpty() ? "unexpected argument " + parser.positionalArguments().front()
                                                       : parser.errorText();
    std::fprintf(stderr, "tavimar5: %s\n%s", qPrintable(error), kUsage);
    std::exit(2);
  }
  if (parser.isSet(help)) {
    std::fputs(kUsage, stdout);
    std::exit(0);
  }
  if (parser.isSet(version)) {
    std::printf("%s %.*s\n", kProgramName.data(), static_cast<int>(kProgramVersion.size()), kProgramVersion.data());
    std::exit(0);
  }
  Options options;
  if (parser.isSet(data)) options.dataFile = parser.value(data);
  if (parser.isSet(script)) options.scriptPath = parser.value(script);
  return options;
}

bool DisplayAvailable() {
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

// Qt's offscreen platform says so whenever a window is raised or resized; that is no news to the
// user of a script.
void QuietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("This plugin does not support")) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  if (type == QtFatalMsg) std::abort();
}

QString DataFile(const Options& options) {
  if (!options.dataFile.isEmpty()) return QFileInfo(options.dataFile).absoluteFilePath();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(folder);
  return folder + "/draws.dat";
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseCommandLine(argc, argv);
  if (!DisplayAvailable()) {
    if (!options.scriptPath) {
      std::fputs("tavimar5: no display to show the windows on (DISPLAY is not set); --script runs without one\n",
                 stderr);
      return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QCoreApplication::setApplicationName("tavimar5");
  QCoreApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size()));
  // A second copy ends before it shows anything, or starts anything that could.
  const qt::SingleInstance instance(DataFile(options) + ".lock");
  if (instance.Result() == qt::SingleInstance::Outcome::AlreadyRunning) return 0;
  if (instance.Result() == qt::SingleInstance::Outcome::Unavailable) {
    std::fputs("tavimar5: cannot make the lock file beside the draw-history file; running without it\n", stderr);
  }

  // Whole scale factors only, so that the screens' pixels are never smoothed.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  qInstallMessageHandler(QuietPlatformNotices);
  QApplication app(argc, argv);
  QApplication::setWindowIcon(qt::AppIcon());

  const program::Composition program = program::Compose();
  qt::HistoryFile historyFile(QFile::encodeName(DataFile(options)).toStdString(),
                              options.scriptPath ? qt::MessageOutput::StandardError : qt::MessageOutput::Box);
  shell::AppState state(data::DrawStore(historyFile.Load()));
  state.historySaver = &historyFile;
  qt::QtPlatform platform;
  shell::Shell shell(state, program.handlers, program.catalog, platform);
  platform.Attach(shell);
  shell.Start();

  std::optional<qt::ScriptRunner> script;
  if (options.scriptPath) {
    script.emplace(shell, platform, *options.scriptPath);
    if (!script->Start()) return 2;
  }
  return QApplication::exec();
}
