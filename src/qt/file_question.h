#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace tavimar::qt {

// What a file dialog asks for.
struct FileQuestion {
  QString caption;   // "Save Picture As"
  bool save = true;  // a file to write (the user is asked before one is replaced), else one to read
  QString filter;    // "PNG pictures (*.png)"
  QString suffix;    // added to a name typed without it: "png"
  QString path;      // where it starts: a folder, or a file in it
};

// Opens a file dialog over `parent` and returns at once; once the user has chosen a file,
// `chosen` is called with its path. A dialog that is cancelled calls nothing.
void AskForFile(QWidget& parent, const FileQuestion& question, std::function<void(const QString& path)> chosen);

}  // namespace tavimar::qt
