/*
 * Lists the candidate folders, from the platform-specific variable through the general plugin path
 * to Qt's own folder, without checking that they exist.
 */
#include "qt/windows/platform_plugins.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>

namespace tavimar::qt {

std::vector<std::string> PlatformPluginFolders() {
  std::vector<std::string> folders;
  const auto add = [&folders](const QString& folder) {
    if (!folder.isEmpty()) folders.push_back(QFile::encodeName(folder).toStdString());
  };
  add(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
  // On Unix, "/a:/b" gives "/a/platforms" and "/b/platforms".
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
    add(path + "/platforms");
  }
  add(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  return folders;
}

}  // namespace tavimar::qt
