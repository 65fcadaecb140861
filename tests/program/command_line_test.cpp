// The options of the command line: what each one sets, and the reasons a command line is refused
// with. (The statistics options have their own cases in statistics_options_test.cpp.)
#include "program/command_line/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/command_line/options.h"

namespace tavimar::program {
namespace {

CommandLine Parse(const std::vector<const char*>& arguments) { return ParseCommandLine(arguments); }

std::string Joined(const std::vector<const char*>& arguments) {
  std::string joined;
  for (const char* argument : arguments) joined += std::string(joined.empty() ? "" : " ") + '"' + argument + '"';
  return joined;
}

TEST(CommandLine, EachOptionSetsItsValue) {
  struct Case {
    std::vector<const char*> arguments;
    CommandLine::Action action;
    std::optional<std::string> dataFile;
    std::optional<std::string> scriptPath;
    std::optional<std::string> exportPath;
    std::optional<std::string> importPath;
    std::optional<std::string> openPath = {};
  };
  using enum CommandLine::Action;
  const Case cases[] = {
      {{}, Run, {}, {}, {}, {}},
      // The one argument that is no option: a file to open, as a file manager passes it.
      {{"/home/me/new draws.csv"}, Run, {}, {}, {}, {}, "/home/me/new draws.csv"},
      {{"--data", "a.dat", "draws.csv"}, Run, "a.dat", {}, {}, {}, "draws.csv"},
      {{"x=y.csv", "--script", "-"}, Run, {}, "-", {}, {}, "x=y.csv"},
      {{"-h"}, Help, {}, {}, {}, {}},
      {{"--help"}, Help, {}, {}, {}, {}},
      {{"-V"}, Version, {}, {}, {}, {}},
      {{"--version"}, Version, {}, {}, {}, {}},
      // The first of -h and -V decides, and what comes after it is not read.
      {{"--data", "a.dat", "-V", "--help", "stray"}, Version, "a.dat", {}, {}, {}},
      {{"--help", "--bogus"}, Help, {}, {}, {}, {}},
      {{"--data", "a.dat"}, Run, "a.dat", {}, {}, {}},
      // An empty file name is the data location's to refuse, with the same words.
      {{"--data", ""}, Run, "", {}, {}, {}},
      {{"--data="}, Run, "", {}, {}, {}},
      {{"--script", "-"}, Run, {}, "-", {}, {}},
      {{"--script=run.txt", "--data", "a.dat"}, Run, "a.dat", "run.txt", {}, {}},
      {{"--export", "-"}, Run, {}, {}, "-", {}},
      {{"--export=out.csv"}, Run, {}, {}, "out.csv", {}},
      {{"--import", "in.csv", "--data=a.dat"}, Run, "a.dat", {}, {}, "in.csv"},
      // A value may start with a dash.
      {{"--data", "--x"}, Run, "--x", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const CommandLine result = Parse(c.arguments);
    EXPECT_EQ(result.action, c.action);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.dataFile, c.dataFile);
    EXPECT_EQ(result.scriptPath, c.scriptPath);
    EXPECT_EQ(result.exportPath, c.exportPath);
    EXPECT_EQ(result.importPath, c.importPath);
    EXPECT_EQ(result.openPath, c.openPath);
    EXPECT_FALSE(result.statistics);
  }
}

TEST(CommandLine, BadOnesAreRefusedWithTheReason) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x", "--help"}, "unknown option -x"},
      {{"--dat", "a.dat"}, "unknown option --dat"},
      {{"--data-file", "a.dat"}, "unknown option --data-file"},
      // A name is only ever the whole name, and one that takes no value takes none after "=".
      {{"--help=yes"}, "unknown option --help=yes"},
      {{"-V=1"}, "unknown option -V=1"},
      {{"-hV"}, "unknown option -hV"},
      {{"a.csv", "stray"}, "unexpected argument stray"},
      {{"-"}, "unexpected argument -"},
      {{"--data"}, "--data needs a file name"},
      {{"--script"}, "--script needs a file name"},
      {{"--script", ""}, "--script needs a file name"},
      {{"--export"}, "--export needs a file name"},
      {{"--export="}, "--export needs a file name"},
      {{"--import", ""}, "--import needs a file name"},
      {{"--export", "-", "--script", "-"}, "--export and --script cannot be given together"},
      {{"--import=a.csv", "--export", "-"}, "--import and --export cannot be given together"},
      {{"--script", "a", "--import", "b"}, "--script and --import cannot be given together"},
      {{"--export", "-", "--check", "1,2,3,4,5"}, "--export cannot be used with --report or --check"},
      {{"--report", "--import", "a.csv"}, "--import cannot be used with --report or --check"},
      {{"--data", "a.dat", "a.csv", "stray", "--help"}, "unexpected argument stray"},
      {{"a.csv", "--export", "-"}, "a file to open cannot be given with --export"},
      {{"--import", "b.csv", "a.csv"}, "a file to open cannot be given with --import"},
      {{"a.csv", "--check", "1,2,3,4,5"}, "a file to open cannot be given with --report or --check"},
      {{"--script", "s.txt", "a.csv", "--report"}, "--script cannot be used with --report or --check"},
  };
  for (const Case& c : cases) {
    const CommandLine result = Parse(c.arguments);
    EXPECT_EQ(result.action, CommandLine::Action::Error) << c.error;
    EXPECT_EQ(result.error, c.error);
  }
}

// Each option is given once: a second one is refused, whether it would say the same or not, and
// so is a second file to open. (--help and --version are answered at the first, and nothing after
// them is read.)
TEST(CommandLine, NoOptionIsTakenTwice) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;  // empty: the first is answered
  };
  const Case cases[] = {
      {{"-h", "--help"}, ""},
      {{"-V", "-V"}, ""},
      {{"--data", "a.dat", "--data", "b.dat"}, "--data is given twice"},
      {{"--data=a.dat", "--data=a.dat"}, "--data is given twice"},
      {{"--data", "", "--data", "b.dat"}, "--data is given twice"},
      {{"--script", "a", "--script=a"}, "--script is given twice"},
      {{"--report", "--report"}, "--report is given twice"},
      {{"--check", "1,2,3,4,5", "--report", "--check=6,7,8,9,10"}, "--check is given twice"},
      {{"--report", "--format", "csv", "--format", "csv"}, "--format is given twice"},
      {{"--export", "-", "--export", "out.csv"}, "--export is given twice"},
      {{"--import", "in.csv", "--data", "a.dat", "--import", "in.csv"}, "--import is given twice"},
      {{"a.csv", "a.csv"}, "unexpected argument a.csv"},
      // Before what is wrong with the second's value.
      {{"--data", "a.dat", "--data"}, "--data is given twice"},
      {{"--check", "1,2,3,4,5", "--check", "x"}, "--check is given twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.arguments));
    const CommandLine result = Parse(c.arguments);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.action == CommandLine::Action::Error, *c.error != '\0');
  }
  // A new option has its case here: one in which it is given twice.
  for (const Option& option : ProgramOptions()) {
    const bool covered = std::ranges::any_of(cases, [&option](const Case& c) {
      if (option.kind == Option::Kind::Argument) return std::string_view(c.error).starts_with("unexpected argument");
      return std::ranges::count_if(c.arguments, [&option](std::string_view argument) {
               return std::ranges::find(option.Names(), argument.substr(0, argument.find('='))) != option.Names().end();
             }) == 2;
    });
    EXPECT_TRUE(covered) << option.Names().front() << " has no case in which it is given twice";
  }
}

}  // namespace
}  // namespace tavimar::program
