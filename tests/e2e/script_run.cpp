/*
 * Starts the program under test on a data file in a temporary folder and prepares the surroundings
 * its tests need. Script and Live build the same command line, but Script passes its text through
 * Run to the end of the process, while Live hands back a running one. The functions for inChild
 * change the process that calls them, so the test process must not call them itself.
 */
#include "e2e/script_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <utility>

#include "system/channel/channel_place.h"

namespace tavimar::testing {

QString InstanceSocketOf(const QString& dataFile) {
  const QFileInfo file(dataFile);
  // Only the folder is made canonical, because canonicalFilePath gives an empty string for a data
  // file that does not exist yet.
  const std::string canonical =
      QFile::encodeName(QDir(file.path()).canonicalPath() + "/" + file.fileName()).toStdString();
  const system::ChannelFolders folders{QFile::encodeName(OffscreenEnvironment().value("XDG_RUNTIME_DIR")).toStdString(),
                                       "/tmp", ::geteuid()};
  return QFile::decodeName(system::InstanceChannelPlace(canonical, folders, false).socket.c_str());
}

QString UnusedDisplay() {
  for (int number = 59;; ++number) {
    if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
        !QFile::exists(QString("/tmp/.X%1-lock").arg(number))) {
      return QString(":%1").arg(number);
    }
  }
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed ASSERT returns from this function only; the calling test goes on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void LimitFilesTo4096Bytes() {
  // At its default action the signal would kill the process before the write could return an
  // error.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

void OutputToAFullDisk() {
  const int full = ::open("/dev/full", O_WRONLY);
  ::dup2(full, STDOUT_FILENO);
  ::close(full);
}

void WithoutStandardOutput() { ::close(STDOUT_FILENO); }

ProgramRun::ProgramRun() = default;

RunResult ProgramRun::Run(const QStringList& arguments, QByteArrayView input, Start start) const {
  return RunToEnd(arguments, input, std::move(start));
}

RunResult ProgramRun::Script(const QString& script, Start start) const {
  return Run({"--data", DataFile(), "--script", "-"}, script.toUtf8(), std::move(start));
}

ProgramProcess ProgramRun::Live(Start start) const {
  return ProgramProcess({"--data", DataFile(), "--script", "-"}, std::move(start));
}

}  // namespace tavimar::testing
