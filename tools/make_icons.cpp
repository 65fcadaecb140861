// Writes the program's icon at each size asked for, as FOLDER/NxN/apps/tavimar5.png: the
// layout of an icon theme.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "data/files/file_writer.h"
#include "png.h"
#include "resources/app_icon.h"
#include "version.h"

// Sizes are handled one by one, so a bad size or a failed write ends the run with the icons of
// earlier sizes already written. Returns 2 for wrong arguments, 1 when a folder or file cannot be
// made.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_icons FOLDER SIZE...\n");
    return 2;
  }
  const std::string name = std::string(tavimar::kProgramName) + ".png";
  for (int i = 2; i < argc; ++i) {
    const std::string_view argument = argv[i];
    int size = 0;
    // The number must reach the argument's end: "48x" stops at the x and is refused. Empty text
    // and a number too large for int leave size at 0, which the second test catches.
    if (std::from_chars(argument.data(), argument.data() + argument.size(), size).ptr !=
            argument.data() + argument.size() ||
        size < 1) {
      std::fprintf(stderr, "make_icons: %s is no size\n", argv[i]);
      return 2;
    }
    const std::string number = std::to_string(size);
    const std::string apps = std::string(argv[1]) + "/" + number + "x" + number + "/apps";
    // The result is also false where the folder exists already, so only a set error counts as
    // failure.
    if (std::error_code error; !std::filesystem::create_directories(apps, error) && error) {
      std::fprintf(stderr, "make_icons: cannot make the folder %s: %s\n", apps.c_str(), error.message().c_str());
      return 1;
    }
    const std::vector<std::uint8_t> png =
        tavimar::tools::WritePng({size, size, tavimar::resources::AppIconPixels(size)});
    const std::string path = apps + "/" + name;
    if (const tavimar::data::WriteOutcome written = tavimar::data::WriteWholeFile(path, {png}); !written.written) {
      std::fprintf(stderr, "make_icons: %s\n", tavimar::data::WriteFailureText(path, written).c_str());
      return 1;
    }
  }
  return 0;
}
