/*
 * Asks Qt for the generic data folder and encodes its path for file-system calls.
 */
#include "qt/files/data_folder.h"

#include <QFile>
#include <QStandardPaths>

namespace tavimar::qt {

std::string DataFolder() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).toStdString();
}

}  // namespace tavimar::qt
