// Writes the program's icon at each size asked for, as FOLDER/NxN/apps/tavimar5.png: the
// layout of an icon theme.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "qt/images.h"
#include "qt/png_file.h"
#include "version.h"

// Takes the sizes in order and stops at the first failure, so icons for earlier sizes stay on
// disk; it exits with 2 for bad arguments and 1 when a folder or image cannot be written.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_icons FOLDER SIZE...\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromUtf8(tavimar::kProgramName.data(), tavimar::kProgramName.size()) + ".png";
  for (int i = 2; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size < 1) {
      std::fprintf(stderr, "make_icons: %s is no size\n", argv[i]);
      return 2;
    }
    // Both uses of %2 take the size, so folder "out" and size 48 give out/48x48/apps.
    const QString apps = QString("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(apps)) {
      std::fprintf(stderr, "make_icons: cannot make the folder %s\n", qPrintable(apps));
      return 1;
    }
    // An empty string means the image was saved; other text is the reason to print.
    if (const QString failure = tavimar::qt::SavePng(tavimar::qt::AppIconImage(size), apps + "/" + name);
        !failure.isEmpty()) {
      std::fprintf(stderr, "make_icons: %s\n", qPrintable(failure));
      return 1;
    }
  }
  return 0;
}
