#include "e2e/x_server.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

#include "e2e/window_manager_check.h"

namespace tavimar::testing {

QString Said(QProcess& process) {
  const QString output = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
  return output.trimmed().isEmpty() ? QString("(nothing)") : output.trimmed();
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

QString MissingTools(const QStringList& tools) {
  QStringList missing;
  for (const QString& tool : tools) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
  }
  return missing.join(", ");
}

bool ToolsRequired() { return !qEnvironmentVariableIsEmpty("CI"); }

XServer::XServer(bool windowManager, QSize screen) {
  problem_ = StartServer(screen);
  if (problem_.isEmpty() && windowManager) problem_ = StartWindowManager();
}

XServer::~XServer() {
  for (QProcess* process : {&manager_, &server_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(10000)) {
      process->kill();
      process->waitForFinished();
    }
  }
}

QString XServer::StartServer(QSize screen) {
  // -displayfd 1: the server writes its display number to standard output once it is ready.
  // -noreset: by default an X server starts anew whenever its last client leaves, and a client
  // that connects meanwhile is refused; a program that ends and the next that starts (or an xprop
  // that asks before the window manager is there) would meet that.
  // Ended with the test even where the test dies before its destructors run (a timeout, say).
  for (QProcess* process : {&server_, &manager_}) {
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  }
  server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0",
                         QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten", "tcp"});
  if (!server_.waitForStarted(kStartMilliseconds)) return "Xvfb did not start: " + server_.errorString();
  const QDeadlineTimer deadline(kStartMilliseconds);
  while (!server_.canReadLine()) {
    if (!server_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
      return server_.state() == QProcess::NotRunning ? "Xvfb ended: " + Said(server_)
                                                     : "Xvfb told no display number in " + StartTime();
    }
  }
  bool number = false;
  const int display = server_.readLine().trimmed().toInt(&number);
  if (!number) return "Xvfb told no display number";
  name_ = QString(":%1").arg(display);
  return {};
}

QString XServer::StartWindowManager() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", name_);
  manager_.setProcessEnvironment(environment);
  manager_.start("openbox", {});
  if (!manager_.waitForStarted(kStartMilliseconds)) return "openbox did not start: " + manager_.errorString();
  // It has taken the display once it has set its check window on the root window.
  QString check;
  const bool up = WaitFor(
      [&] {
        check = Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return manager_.state() == QProcess::NotRunning || check.contains("window id");
      },
      kStartMilliseconds);
  if (manager_.state() == QProcess::NotRunning) return "openbox ended: " + Said(manager_);
  if (!up) {
    return QString("openbox did not take the display %1 in %2; it said %3, and xprop %4")
        .arg(name_, StartTime(), Said(manager_), check.trimmed());
  }
  // Taking the display is not yet managing the windows mapped on it.
  const bool framing = WindowManagerFrames(name_.toStdString(), kStartMilliseconds);
  if (manager_.state() == QProcess::NotRunning) return "openbox ended: " + Said(manager_);
  if (!framing) return "openbox on " + name_ + " framed no window in " + StartTime() + "; it said " + Said(manager_);
  managed_ = true;
  return {};
}

QProcessEnvironment XServer::Environment(QProcessEnvironment environment) const {
  environment.insert("DISPLAY", name_);
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  return environment;
}

QString XServer::Tool(const QString& tool, const QStringList& arguments) const {
  return QString::fromUtf8(ToolBytes(tool, arguments));
}

QString XServer::Windows() const {
  QStringList named;
  for (const QString& line : Tool("xwininfo", {"-root", "-tree"}).split('\n')) {
    if (line.contains('"')) named << line;  // a title or a class: not the root, nor a bare frame part
  }
  return named.join('\n');
}

QByteArray XServer::ToolBytes(const QString& tool, const QStringList& arguments) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", name_);
  process.setProcessEnvironment(environment);
  process.start(tool, arguments);
  process.waitForFinished(kStartMilliseconds);
  return process.readAllStandardOutput();
}

}  // namespace tavimar::testing
