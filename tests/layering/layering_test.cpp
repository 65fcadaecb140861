// The layers of the source tree depend one way: each folder includes only the folders below it,
// and only the Qt presentation and the command line include Qt or a display's client library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tavimar::testing {
namespace {

namespace fs = std::filesystem;

// What each part of src/ may include of ours; "version.h" is generated for every layer.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"data", {}},
    {"gdi", {}},
    {"resources", {"gdi"}},
    {"shell", {"data", "resources", "gdi"}},
    {"analyses", {"shell", "data", "resources", "gdi"}},
    {"dates", {"shell", "data", "resources", "gdi"}},
    {"report", {"analyses", "data"}},
    {"system", {"data"}},
    {"program", {"system", "report", "analyses", "dates", "shell", "data", "resources", "gdi"}},
    {"qt", {"system", "shell", "data", "resources", "gdi"}},
    {"main.cpp", {"program", "qt", "system", "analyses", "dates", "shell", "data", "resources", "gdi"}},
};
const std::set<std::string> kMayIncludeQtAndDisplays = {"qt", "main.cpp"};

struct Include {
  std::string file;
  int line;
  std::string header;
  bool quoted;
};

std::vector<Include> IncludesOf(const fs::path& file, const std::string& shownAs) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    std::smatch match;
    if (std::regex_search(text, match, include)) includes.push_back({shownAs, number, match[2], match[1] == "\""});
  }
  return includes;
}

// Whose header it is, of Qt (<QWidget>, <QtCore/QString>, ...) and the displays' client libraries
// (<xcb/xcb.h>, <X11/Xlib.h>, <wayland-client.h>, ...); empty for any other.
std::string WindowSystemOf(const std::string& header) {
  if (header.size() > 1 && header[0] == 'Q' &&
      (std::isupper(static_cast<unsigned char>(header[1])) || header[1] == 't')) {
    return "Qt";
  }
  if (header.starts_with("xcb/") || header.starts_with("X11/")) return "X";
  if (header.starts_with("wayland-")) return "Wayland";
  return "";
}

// The violations of the rules in the tree below `source`, one line each.
std::vector<std::string> Violations(const fs::path& source) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const fs::path relative = fs::relative(entry.path(), source);
    const std::string part = relative.begin()->string();
    const auto rules = kMayInclude.find(part);
    if (rules == kMayInclude.end()) {
      found.push_back(relative.string() + ": in no layer");
      continue;
    }
    for (const Include& include : IncludesOf(entry.path(), relative.string())) {
      const std::string where = include.file + ":" + std::to_string(include.line) + ": ";
      if (!include.quoted) {
        if (const std::string owner = WindowSystemOf(include.header);
            !owner.empty() && !kMayIncludeQtAndDisplays.contains(part)) {
          found.push_back(where + "includes " + owner + "'s <" + include.header + ">");
        }
        continue;
      }
      if (include.header == "version.h") continue;
      const std::string layer = include.header.substr(0, include.header.find('/'));
      if (layer != part && !rules->second.contains(layer)) {
        found.push_back(where + "includes \"" + include.header + "\" from a layer above or beside it");
      }
    }
  }
  return found;
}

TEST(Layering, EachLayerIncludesOnlyTheLayersBelowIt) {
  const std::vector<std::string> violations = Violations(TAVIMAR5_SOURCE_DIR);
  EXPECT_TRUE(violations.empty()) << ::testing::PrintToString(violations);
}

// The check itself, on a small tree with one fault of each kind.
TEST(Layering, FindsIncludesThatPointUpwardAndQtOrADisplayBelowItsLayer) {
  const TempFolder folder;  // of its own: tests run side by side, in other clones too
  const fs::path tree = folder.Path("src");
  const auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((tree / name).parent_path());
    std::ofstream(tree / name) << text;
  };
  write("data/store.h", "#include <vector>\n#include \"data/record.h\"\n#include \"version.h\"\n");
  write("gdi/surface.h", "#include \"shell/palette.h\"\n");
  write("shell/shell.h", "#include \"gdi/surface.h\"\n#include <QString>\n");
  write("analyses/chart.cpp", "  #  include \"dates/calendar.h\"\n#include \"shell/shell.h\"\n");
  write("qt/widget.cpp", "#include <QWidget>\n#include \"program/composition.h\"\n#include <xcb/xcb.h>\n");
  write("system/lock.cpp", "#include \"data/store.h\"\n#include \"shell/shell.h\"\n#include <QLockFile>\n");
  write("system/probe.cpp", "#include <xcb/xcb.h>\n#include <wayland-client.h>\n#include <xcbgen.h>\n");
  write("gdi/window.h", "#include <X11/Xlib.h>\n");
  write("main.cpp", "#include <QApplication>\n#include \"program/composition.h\"\n");
  write("stray/file.h", "\n");
  std::vector<std::string> violations = Violations(tree);
  std::sort(violations.begin(), violations.end());
  EXPECT_EQ(violations, (std::vector<std::string>{
                            "analyses/chart.cpp:1: includes \"dates/calendar.h\" from a layer above or beside it",
                            "gdi/surface.h:1: includes \"shell/palette.h\" from a layer above or beside it",
                            "gdi/window.h:1: includes X's <X11/Xlib.h>",
                            "qt/widget.cpp:2: includes \"program/composition.h\" from a layer above or beside it",
                            "shell/shell.h:2: includes Qt's <QString>",
                            "stray/file.h: in no layer",
                            "system/lock.cpp:2: includes \"shell/shell.h\" from a layer above or beside it",
                            "system/lock.cpp:3: includes Qt's <QLockFile>",
                            "system/probe.cpp:1: includes X's <xcb/xcb.h>",
                            "system/probe.cpp:2: includes Wayland's <wayland-client.h>",
                        }));
  fs::remove_all(tree);
}

}  // namespace
}  // namespace tavimar::testing
