// Writes the C++ source of resources::AppIconRenders(): the icon's renders (PNG files, one for
// each size) as arrays of premultiplied 32-bit pixels, which a window's icon takes as they are,
// with nothing to decode at start-up.
//
//   embed_icon_pixels OUTPUT SIZE=FILE.png...
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: embed_icon_pixels OUTPUT SIZE=FILE.png...\n");
    return 2;
  }
  QString arrays;
  QString entries;
  for (int i = 2; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    const int size = argument.section('=', 0, 0).toInt();
    const QImage image = QImage(argument.section('=', 1)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (size < 1 || image.size() != QSize(size, size)) {
      std::fprintf(stderr, "embed_icon_pixels: %s is no picture of that size\n", argv[i]);
      return 1;
    }
    arrays += QString("constexpr std::uint32_t kPixels%1[] = {").arg(size);
    for (int y = 0; y < size; ++y) {
      arrays += "\n   ";
      for (int x = 0; x < size; ++x) arrays += QString(" 0x%1,").arg(image.pixel(x, y), 8, 16, QChar('0'));
    }
    arrays += "\n};\n";
    entries += QString("    {%1, kPixels%1},\n").arg(size);
  }
  const QString source =
      "// Written by tools/embed_icon_pixels.cpp from the renders of app_icon.svg; not to be edited.\n"
      "#include \"resources/app_icon.h\"\n\nnamespace tavimar::resources {\nnamespace {\n\n" +
      arrays + "\nconstexpr IconRender kRenders[] = {\n" + entries +
      "};\n\n}  // namespace\n\nstd::span<const IconRender> AppIconRenders() { return kRenders; }\n\n"
      "}  // namespace tavimar::resources\n";
  QFile output(QString::fromLocal8Bit(argv[1]));
  if (!output.open(QIODevice::WriteOnly) || output.write(source.toUtf8()) != source.toUtf8().size()) {
    std::fprintf(stderr, "embed_icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
