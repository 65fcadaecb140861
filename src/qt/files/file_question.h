#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "qt/files/remembered_folders.h"

namespace tavimar::qt {

// What a file dialog asks for.
struct FileQuestion {
  QString caption;   // "Save Picture As"
  bool save = true;  // a file to write (the user is asked before one is replaced), else one to read
  QString filter;    // "PNG pictures (*.png)"
  QString suffix;    // added to a name typed without it: "png"
  FileKind kind;     // where it starts: the folder of the last file of the kind, which it remembers
  QString folder;    // where it starts while that is none
  QString name;      // the file it offers there, if any: "Frequency Analyzer.png"
};

// A name for a file from a window's title: "Frequency Analyzer.png".
QString FileNameOf(QString title, const QString& suffix);

// Opens a file dialog over `parent` and returns at once; once the user has chosen a file, its
// folder is remembered for the kind and `chosen` is called with its path. A dialog that is
// cancelled calls nothing.
void AskForFile(QWidget& parent, const FileQuestion& question, std::function<void(const QString& path)> chosen);

}  // namespace tavimar::qt
