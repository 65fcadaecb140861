#include "e2e/script_run.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "system/channel_place.h"

namespace tavimar::testing {

QProcessEnvironment OffscreenEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  return environment;
}

QString InstanceSocketOf(const QString& dataFile) {
  const QFileInfo file(dataFile);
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

ScriptResult RunWithoutDisplay(const QStringList& arguments) {
  QProcessEnvironment noDisplay = OffscreenEnvironment();
  noDisplay.remove("QT_QPA_PLATFORM");
  QProcess process;
  process.setProcessEnvironment(noDisplay);
  process.start(TAVIMAR5_PROGRAM, arguments);
  ScriptResult result;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    result.err = "timed out";
    return result;
  }
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  result.err = QString::fromUtf8(process.readAllStandardError());
  return result;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

bool Answers(QProcess& process) {
  process.write("state\n");
  while (!process.canReadLine()) {
    if (!process.waitForReadyRead(30000)) return false;
  }
  return process.readLine().startsWith("view=");
}

void LimitFilesTo4096Bytes() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

ProgramRun::ProgramRun() = default;

ScriptResult ProgramRun::Run(const QStringList& arguments, const QString& input) const {
  return RunBytes(arguments, input.toUtf8());
}

ScriptResult ProgramRun::RunBytes(const QStringList& arguments, const QByteArray& input,
                                  const std::function<void()>& childSetup) const {
  return RunProgram(TAVIMAR5_PROGRAM, arguments, input, childSetup);
}

ScriptResult ProgramRun::RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                                    const std::function<void()>& childSetup) {
  QProcess process;
  process.setProcessEnvironment(OffscreenEnvironment());
  if (childSetup) process.setChildProcessModifier(childSetup);
  process.start(program, arguments);
  process.waitForStarted();
  process.write(input);
  process.closeWriteChannel();
  ScriptResult result;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    result.err = "timed out";
    return result;
  }
  result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  result.err = QString::fromUtf8(process.readAllStandardError());
  return result;
}

ScriptResult ProgramRun::Script(const QString& script) const {
  return Run({"--data", DataFile(), "--script", "-"}, script);
}

void ProgramRun::StartLive(QProcess& process) const {
  process.setProcessEnvironment(OffscreenEnvironment());
  process.start(TAVIMAR5_PROGRAM, {"--data", DataFile(), "--script", "-"});
  process.waitForStarted();
}

}  // namespace tavimar::testing
