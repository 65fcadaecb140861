// The layers of the source tree depend one way: each layer includes only the layers below it,
// each folder of a layer only the folders of its layer that its row names, only the Qt
// presentation and the command line include Qt or a display's client library, and only system
// and data the operating system's headers.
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

// What each layer of src/ may include of ours; "version.h" is generated for every layer.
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
// And the operating system's headers, in their .cpp files only: what the layers above include of
// theirs brings none along.
const std::set<std::string> kMayIncludeTheSystem = {"system", "data"};

// The folders of the layers that hold several jobs, one a folder, and what each may include of
// its layer's other folders; a layer's own folder holds the files at its top ("data": the store).
// Every file of such a layer is in one of its folders here; a layer not here has no folder.
const std::map<std::string, std::set<std::string>> kFolderMayInclude = {
    {"data", {"data/files"}},
    {"data/files", {}},
    {"data/csv", {"data", "data/files"}},
    {"shell", {}},
    {"shell/script", {"shell", "shell/statistics"}},
    {"shell/doors", {"shell"}},
    {"shell/statistics", {"shell/script"}},
    {"shell/inside", {"shell"}},
    {"system", {}},
    {"system/channel", {}},
    {"program", {"program/command_line", "program/statistics"}},
    {"program/command_line", {"program/statistics"}},
    {"program/statistics", {"program"}},
    {"qt/windows", {"qt/accessibility", "qt/doors"}},
    {"qt/accessibility", {"qt/windows"}},
    {"qt/doors", {"qt/windows", "qt/files", "qt/printing", "qt/statistics"}},
    {"qt/files", {}},
    {"qt/statistics", {"qt/windows", "qt/files"}},
    {"qt/printing", {"qt/files", "qt/statistics"}},
    {"qt/script", {"qt/windows", "qt/doors", "qt/files"}},
    {"qt/program_windows", {"qt/windows", "qt/doors"}},
};

std::string LayerOf(const std::string& path) { return path.substr(0, path.find('/')); }

// The folder of a file or header of src/, named from src/: "qt/windows", "data"; a file at the
// top of src/ is its own layer.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

bool HasFolders(const std::string& layer) {
  return std::ranges::any_of(kFolderMayInclude, [&](const auto& row) { return LayerOf(row.first) == layer; });
}

struct Include {
  std::string file;
  int line;
  std::string header;
  bool quoted;
};

// Counts each line from 1, matching or not, so that a reported number leads to the right line. A
// file that cannot be opened gives an empty list.
std::vector<Include> IncludesOf(const fs::path& file, const std::string& shownAs) {
  // Group 1 is the opening delimiter, group 2 the header. Blanks may surround the #, but the
  // anchor leaves out a directive that stands behind //. Being static, the pattern is compiled
  // once.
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

// The operating system's headers: POSIX's and Linux's. The C library's headers under their C
// names count too, since POSIX adds the system's calls and limits to them (realpath to
// <stdlib.h>, kill to <signal.h>, PATH_MAX to <limits.h>); C++ takes them as <cstdlib>, <csignal>,
// <climits>, which the layers above may include.
bool IsSystemHeader(const std::string& header) {
  static const std::set<std::string> folders = {"arpa",  "asm", "asm-generic", "bits",      "gnu",
                                                "linux", "net", "netinet",     "netpacket", "sys"};
  static const std::set<std::string> headers = {
      // POSIX's own
      "aio.h", "cpio.h", "dirent.h", "dlfcn.h", "fcntl.h", "fmtmsg.h", "fnmatch.h", "ftw.h", "glob.h", "grp.h",
      "iconv.h", "langinfo.h", "libgen.h", "monetary.h", "mqueue.h", "ndbm.h", "netdb.h", "nl_types.h", "poll.h",
      "pthread.h", "pwd.h", "regex.h", "sched.h", "search.h", "semaphore.h", "spawn.h", "strings.h", "stropts.h",
      "syslog.h", "tar.h", "termios.h", "trace.h", "ulimit.h", "unistd.h", "utime.h", "utmpx.h", "wordexp.h",
      // Linux's and its C library's
      "alloca.h", "byteswap.h", "elf.h", "endian.h", "err.h", "error.h", "execinfo.h", "features.h", "getopt.h",
      "ifaddrs.h", "link.h", "malloc.h", "mntent.h", "paths.h", "pty.h", "shadow.h", "utmp.h",
      // the C library's under their C names
      "assert.h", "complex.h", "ctype.h", "errno.h", "fenv.h", "float.h", "inttypes.h", "iso646.h", "limits.h",
      "locale.h", "math.h", "setjmp.h", "signal.h", "stdalign.h", "stdarg.h", "stdbool.h", "stddef.h", "stdint.h",
      "stdio.h", "stdlib.h", "string.h", "tgmath.h", "time.h", "uchar.h", "wchar.h", "wctype.h"};
  const std::size_t slash = header.find('/');
  return slash == std::string::npos ? headers.contains(header) : folders.contains(header.substr(0, slash));
}

// The system's limits of a path and of a pipe, which <climits> brings along on this system too.
// One line each that names them outside a comment.
std::vector<std::string> SystemLimitsIn(const fs::path& file, const std::string& shownAs) {
  static const std::regex limit(R"(\b(PATH_MAX|NAME_MAX|PIPE_BUF)\b)");
  std::vector<std::string> found;
  std::ifstream in(file);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    const std::string code = text.substr(0, text.find("//"));
    if (std::smatch match; std::regex_search(code, match, limit)) {
      found.push_back(shownAs + ":" + std::to_string(number) + ": names the system's " + match[1].str() +
                      " above system and data");
    }
  }
  return found;
}

// The violations of the rules in the tree below `source`, one line each.
std::vector<std::string> Violations(const fs::path& source) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string relative = fs::relative(entry.path(), source).generic_string();
    const std::string layer = LayerOf(relative);
    const auto rules = kMayInclude.find(layer);
    if (rules == kMayInclude.end()) {
      found.push_back(relative + ": in no layer");
      continue;
    }
    const std::string folder = FolderOf(relative);
    const bool hasFolders = HasFolders(layer);
    const auto folderRules = kFolderMayInclude.find(folder);
    if ((hasFolders || folder != layer) && folderRules == kFolderMayInclude.end()) {
      found.push_back(relative + ": in no folder of its layer");
      continue;
    }
    const bool mayUseTheSystem = kMayIncludeTheSystem.contains(layer);
    if (!mayUseTheSystem) {
      for (std::string& limit : SystemLimitsIn(entry.path(), relative)) found.push_back(std::move(limit));
    }
    for (const Include& include : IncludesOf(entry.path(), relative)) {
      const std::string where = include.file + ":" + std::to_string(include.line) + ": ";
      if (!include.quoted) {
        if (const std::string owner = WindowSystemOf(include.header);
            !owner.empty() && !kMayIncludeQtAndDisplays.contains(layer)) {
          found.push_back(where + "includes " + owner + "'s <" + include.header + ">");
        }
        if (IsSystemHeader(include.header) && !mayUseTheSystem) {
          found.push_back(where + "includes the system's <" + include.header + "> above system and data");
        } else if (IsSystemHeader(include.header) && extension == ".h") {
          found.push_back(where + "includes the system's <" + include.header +
                          "> in a header, which brings it above system and data");
        }
        continue;
      }
      if (include.header == "version.h") continue;
      const std::string includedLayer = LayerOf(include.header);
      if (includedLayer != layer && !rules->second.contains(includedLayer)) {
        found.push_back(where + "includes \"" + include.header + "\" from a layer above or beside it");
      } else if (const std::string includedFolder = FolderOf(include.header);
                 includedLayer == layer && hasFolders && includedFolder != folder &&
                 !folderRules->second.contains(includedFolder)) {
        found.push_back(where + "includes \"" + include.header + "\" from " + includedFolder + ", which " + folder +
                        " may not include");
      }
    }
  }
  return found;
}

TEST(Layering, EachLayerIncludesOnlyTheLayersBelowItAndEachFolderWhatItsRowNames) {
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
  write("qt/windows/widget.cpp", "#include <QWidget>\n#include \"program/composition.h\"\n#include <xcb/xcb.h>\n");
  write("system/lock.cpp", "#include \"data/store.h\"\n#include \"shell/shell.h\"\n#include <QLockFile>\n");
  write("system/probe.cpp", "#include <xcb/xcb.h>\n#include <wayland-client.h>\n#include <xcbgen.h>\n");
  write("gdi/window.h", "#include <X11/Xlib.h>\n");
  write("main.cpp", "#include <QApplication>\n#include \"program/composition.h\"\n");
  write("stray/file.h", "\n");
  std::vector<std::string> violations = Violations(tree);
  std::sort(violations.begin(), violations.end());
  EXPECT_EQ(violations,
            (std::vector<std::string>{
                "analyses/chart.cpp:1: includes \"dates/calendar.h\" from a layer above or beside it",
                "gdi/surface.h:1: includes \"shell/palette.h\" from a layer above or beside it",
                "gdi/window.h:1: includes X's <X11/Xlib.h>",
                "qt/windows/widget.cpp:2: includes \"program/composition.h\" from a layer above or beside it",
                "shell/shell.h:2: includes Qt's <QString>",
                "stray/file.h: in no layer",
                "system/lock.cpp:2: includes \"shell/shell.h\" from a layer above or beside it",
                "system/lock.cpp:3: includes Qt's <QLockFile>",
                "system/probe.cpp:1: includes X's <xcb/xcb.h>",
                "system/probe.cpp:2: includes Wayland's <wayland-client.h>",
            }));
  fs::remove_all(tree);
}

// The check of the folders, on a small tree: a folder includes of its layer what its row names,
// and every file of a layer with folders is in one of them.
TEST(Layering, FindsIncludesBetweenFoldersOfALayerThatTheirRowsDoNotName) {
  const TempFolder folder;
  const fs::path tree = folder.Path("src");
  const auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((tree / name).parent_path());
    std::ofstream(tree / name) << text;
  };
  write("qt/windows/platform.cpp",
        "#include \"qt/windows/platform.h\"\n#include \"qt/doors/actions.h\"\n#include \"qt/script/runner.h\"\n");
  write("qt/statistics/window.cpp",
        "#include \"qt/files/saved_file.h\"\n#include \"qt/windows/text.h\"\n#include \"qt/doors/actions.h\"\n");
  write("qt/widget.cpp", "#include <QWidget>\n");
  write("qt/toolbox/box.h", "\n");
  write("data/store_file.cpp", "#include \"data/files/path.h\"\n#include \"data/csv/draw_csv.h\"\n");
  write("data/files/file_reader.cpp", "#include \"data/files/byte_source.h\"\n#include \"data/draw_history.h\"\n");
  write("data/csv/draw_csv.cpp", "#include \"data/draw_history.h\"\n#include \"data/files/byte_source.h\"\n");
  write("system/channel/socket.cpp",
        "#include \"data/files/path.h\"\n#include \"system/channel/socket.h\"\n#include \"system/data_location.h\"\n");
  write("analyses/charts/bar.h", "\n");
  write("analyses/chart.cpp", "#include \"analyses/tally.h\"\n#include \"shell/script/script_commands.h\"\n");
  write("main.cpp", "#include \"qt/windows/platform.h\"\n#include \"qt/script/runner.h\"\n");
  std::vector<std::string> violations = Violations(tree);
  std::sort(violations.begin(), violations.end());
  EXPECT_EQ(
      violations,
      (std::vector<std::string>{
          "analyses/charts/bar.h: in no folder of its layer",
          "data/files/file_reader.cpp:2: includes \"data/draw_history.h\" from data, which data/files may not include",
          "data/store_file.cpp:2: includes \"data/csv/draw_csv.h\" from data/csv, which data may not include",
          "qt/statistics/window.cpp:3: includes \"qt/doors/actions.h\" from qt/doors, which qt/statistics may not "
          "include",
          "qt/toolbox/box.h: in no folder of its layer",
          "qt/widget.cpp: in no folder of its layer",
          "qt/windows/platform.cpp:3: includes \"qt/script/runner.h\" from qt/script, which qt/windows may not "
          "include",
          "system/channel/socket.cpp:3: includes \"system/data_location.h\" from system, which system/channel may "
          "not include",
      }));
  fs::remove_all(tree);
}

// The check of the system's headers, on a small tree: its C++ forms and other libraries pass,
// and system and data include the system's headers in their .cpp files alone.
TEST(Layering, FindsTheSystemsHeadersAboveSystemAndDataAndInTheirHeaders) {
  const TempFolder folder;
  const fs::path tree = folder.Path("src");
  const auto write = [&](const std::string& name, const std::string& text) {
    fs::create_directories((tree / name).parent_path());
    std::ofstream(tree / name) << text;
  };
  write("data/file.cpp", "#include <dirent.h>\n#include <limits.h>\nchar name[PATH_MAX];\n");
  write("data/file.h", "#include <cstdint>\n#include <unistd.h>\n");
  write("system/lock.cpp", "#include <sys/file.h>\n#include <fcntl.h>\n");
  write("shell/wait.cpp", "#include <poll.h>\n#include <linux/limits.h>\n#include <chrono>\n");
  write("report/json.cpp", "#include <nlohmann/json.hpp>\n#include <boost/math/distributions.hpp>\n");
  write("program/exchange.cpp",
        "#include <climits>\n#include <cstdlib>\n#include <stdlib.h>\n#include <sys/stat.h>\n"
        "// PATH_MAX said in a comment\n  char here[PATH_MAX];  // of the system\nint pipeBuffer = PIPE_BUFFER;\n");
  write("qt/windows/window.cpp", "#include <QWidget>\n#include <dlfcn.h>\n");
  write("main.cpp", "#include <csignal>\n#  include <signal.h>\n");
  std::vector<std::string> violations = Violations(tree);
  std::sort(violations.begin(), violations.end());
  EXPECT_EQ(violations,
            (std::vector<std::string>{
                "data/file.h:2: includes the system's <unistd.h> in a header, which brings it above system and data",
                "main.cpp:2: includes the system's <signal.h> above system and data",
                "program/exchange.cpp:3: includes the system's <stdlib.h> above system and data",
                "program/exchange.cpp:4: includes the system's <sys/stat.h> above system and data",
                "program/exchange.cpp:6: names the system's PATH_MAX above system and data",
                "qt/windows/window.cpp:2: includes the system's <dlfcn.h> above system and data",
                "shell/wait.cpp:1: includes the system's <poll.h> above system and data",
                "shell/wait.cpp:2: includes the system's <linux/limits.h> above system and data",
            }));
  fs::remove_all(tree);
}

}  // namespace
}  // namespace tavimar::testing
