#include "e2e/wayland_server.h"

#include <sys/prctl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <csignal>

#include "e2e/x_server.h"

namespace tavimar::testing {

QString MissingWaylandTools() {
  QString missing = MissingTools({"weston", "weston-debug", "weston-screenshooter"});
  const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
  if (!QFileInfo::exists(plugin))
    missing += QString(missing.isEmpty() ? "" : ", ") + "Qt's Wayland plugin (qt6-wayland)";
  return missing;
}

WaylandServer::WaylandServer() {
  if (!runtime_.isValid()) {
    problem_ = "no runtime folder";
    return;
  }
  QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  name_ = "wayland-test";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime_.path());
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("DISPLAY");
  weston_.setProcessEnvironment(environment);
  weston_.setProcessChannelMode(QProcess::MergedChannels);
  // Ended with the test even where the test dies before its destructors run.
  weston_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // No idle time: the output would otherwise go dark (and the clients get no frames) after a while.
  weston_.start("weston", {"--backend=headless-backend.so", "--use-pixman", "--socket=" + name_, "--idle-time=0",
                           "--width=1600", "--height=1000", "--debug", "--no-config"});
  if (!weston_.waitForStarted(kStartMilliseconds)) {
    problem_ = "weston did not start: " + weston_.errorString();
    return;
  }
  // It takes clients once its socket is there: it serves them only when it is all set up.
  const QString socket = runtime_.filePath(name_);
  const bool up =
      WaitFor([&] { return weston_.state() == QProcess::NotRunning || QFileInfo::exists(socket); }, kStartMilliseconds);
  if (weston_.state() == QProcess::NotRunning) {
    problem_ = "weston ended: " + Said(weston_);
  } else if (!up) {
    problem_ = "weston made no socket in " + StartTime() + ": " + Said(weston_);
  }
}

WaylandServer::~WaylandServer() {
  if (weston_.state() == QProcess::NotRunning) return;
  weston_.terminate();
  if (!weston_.waitForFinished(10000)) {
    weston_.kill();
    weston_.waitForFinished();
  }
}

QProcessEnvironment WaylandServer::Environment(QProcessEnvironment environment) const {
  environment.insert("XDG_RUNTIME_DIR", runtime_.path());
  environment.insert("WAYLAND_DISPLAY", name_);
  environment.remove("DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  environment.remove("XDG_SESSION_TYPE");
  return environment;
}

QString WaylandServer::SceneGraph() const {
  QProcess debug;
  debug.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
  debug.start("weston-debug", {"scene-graph"});
  debug.waitForFinished(kStartMilliseconds);
  return QString::fromUtf8(debug.readAllStandardOutput());
}

QString WaylandServer::Screenshot(const QString& path) const {
  // The tool saves a file of a name of its own in the folder it runs in.
  const QTemporaryDir folder;
  QProcess shooter;
  shooter.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
  shooter.setWorkingDirectory(folder.path());
  shooter.start("weston-screenshooter", {});
  shooter.waitForFinished(kStartMilliseconds);
  const QStringList shots = QDir(folder.path()).entryList({"*.png"});
  if (shots.size() != 1) return "weston-screenshooter saved no picture: " + Said(shooter);
  QFile::remove(path);
  return QFile::copy(folder.filePath(shots.front()), path) ? QString() : "cannot copy the screenshot to " + path;
}

}  // namespace tavimar::testing
