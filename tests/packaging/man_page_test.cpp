// The manual page as man shows it: without a warning, and with everything that --help prints.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "program/command_line/usage.h"
#include "support/temp_folder.h"

namespace tavimar::program {
namespace {

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words of a text with one blank between each two, as man may fill and justify them.
std::string Words(std::string_view text) {
  std::string words;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!words.empty() && words.back() != ' ') words += ' ';
    } else {
      words += c;
    }
  }
  return words;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

TEST(ManPage, ManShowsItWithoutWarningsAndWithEveryEntryOfTheHelp) {
  if (std::system("command -v man >/dev/null && command -v col >/dev/null") != 0) GTEST_SKIP() << "needs man";
  const testing::TempFolder folder;
  // As lintian checks manual pages, and wide enough that no line is broken.
  const std::string command = "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=250 man --warnings -E UTF-8 -l '" +
                              std::string(TAVIMAR5_MAN_PAGE) + "' 2>'" + folder.Path("warnings") + "' | col -b >'" +
                              folder.Path("page") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Contents(folder.Path("warnings")), "");

  const std::string page = Words(Contents(folder.Path("page")));
  const Usage usage = ProgramUsage();
  EXPECT_NE(page.find(Words(std::string(usage.program) + " - " + std::string(usage.summary))), std::string::npos);
  EXPECT_NE(page.find(Words(std::string(usage.program) + " " + usage.synopsis)), std::string::npos);
  EXPECT_NE(page.find(Words(usage.description)), std::string::npos);
  for (const UsageSection& section : usage.sections) {
    EXPECT_NE(page.find(Upper(section.heading)), std::string::npos) << section.heading;
    for (const std::string& paragraph : {section.lead, section.note}) {
      EXPECT_NE(page.find(Words(paragraph)), std::string::npos) << paragraph;
    }
    for (const UsageEntry& entry : section.entries) {
      SCOPED_TRACE(entry.term);
      // A list's term, and a table's row with its columns apart.
      EXPECT_NE(page.find(Words(entry.aside.empty() ? entry.term + " " : entry.term + " " + entry.text + " ")),
                std::string::npos);
      EXPECT_NE(page.find(Words(entry.text)), std::string::npos);
      EXPECT_NE(page.find(Words(entry.aside)), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tavimar::program
