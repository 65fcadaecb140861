#pragma once

#include <QString>

namespace tavimar::qt {

// The kinds of file the file dialogs ask for, each of which starts where the last one was saved
// or opened.
enum class FileKind {
  Picture,      // a screen's picture (Save Picture As)
  Draws,        // a CSV file of draws (Import Draws, Export Draws)
  Statistics,   // the statistics window's CSV and JSON
  PrintedPage,  // the print dialog's Print to File
};

// The folder where a file of the kind was last saved or opened, while it is still there; else
// empty. Kept across starts in the user's settings, ~/.config/tavimar5/tavimar5.conf (below
// $XDG_CONFIG_HOME where it is set), one key for each kind.
QString RememberedFolder(FileKind kind);

// Keeps the folder of the file at `path` as the one of its kind.
void RememberFolderOf(FileKind kind, const QString& path);

}  // namespace tavimar::qt
