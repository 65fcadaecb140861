#include "qt/files/remembered_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "version.h"

namespace tavimar::qt {
namespace {

QString KeyOf(FileKind kind) {
  switch (kind) {
    case FileKind::Picture:
      return "folders/pictures";
    case FileKind::Draws:
      return "folders/draws";
    case FileKind::Statistics:
      return "folders/statistics";
    case FileKind::PrintedPage:
      return "folders/printed";
  }
  return {};
}

// The settings of organisation and application "tavimar5", opened by the path of their file:
// QSettings keeps the folder it found first for the whole process, this follows $XDG_CONFIG_HOME.
QSettings Settings() {
  const QString name = QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size()));
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  return QSettings(folder.filePath(name + "/" + name + ".conf"), QSettings::IniFormat);
}

}  // namespace

QString RememberedFolder(FileKind kind) {
  const QString folder = Settings().value(KeyOf(kind)).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolderOf(FileKind kind, const QString& path) {
  QSettings settings = Settings();
  settings.setValue(KeyOf(kind), QFileInfo(path).absolutePath());
  settings.sync();
}

}  // namespace tavimar::qt
