#include "program/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/screen_table.h"

namespace tavimar::program {
namespace {

constexpr std::string_view kDescription =
    "The Tavimar 5 Lottery Analyzer: frequencies, regressions, charts and a data-entry screen for the\n"
    "5-of-35 lottery game.\n"
    "\n"
    "  --data FILE    the draw-history file to use (default: draws.dat in the per-user data folder);\n"
    "                 one copy of the program runs per file, and a second one brings it to the front\n"
    "  --script FILE  perform the commands of FILE (- for standard input), one a line, on the window\n"
    "                 that holds the focus, then end; runs without a display if there is none\n"
    "  --report       print the statistics of the draws against what chance alone gives: each\n"
    "                 number's counts, skips and ratings, the even/odd and low/high splits and the\n"
    "                 sums; needs no display\n"
    "  --check LIST   print how many draws matched 0 to 5 of the five numbers in LIST (as in\n"
    "                 3,9,17,22,30) against chance, and the draws with 3 or more; needs no display\n"
    "  --format FMT   text (the default), csv or json: the form of --report and --check\n"
    "  -h, --help     show this text\n"
    "  -V, --version  show the version\n"
    "\n"
    "Script commands (a line that starts with # is a comment):\n"
    "  focus N|top    give the focus to the open screen N, or to the newest screen\n"
    "  button ID      press a button of the screen that holds the focus (ids below)\n"
    "  menu ID        choose an item of its menu bar (menus lists the ids)\n"
    "  click X Y      press the left button at X 0..637, Y 0..439 of its client area\n"
    "  state          print the shared values (below)\n"
    "  texts          print the texts on its client area: X Y COLOUR \"TEXT\"\n"
    "  menus          print its menu bar: popup \"CAPTION\" and item ID \"CAPTION\" enabled|grayed\n"
    "  dialog, ok     print the open dialog's caption and texts; press its OK\n"
    "  shot FILE      save the drawing of its client area as a PNG\n"
    "  window FILE    save the window with its menu bar and buttons as a PNG\n"
    "A bad line is reported as FILE:LINE: what is wrong, and ends the program with exit code 2.\n"
    "\n"
    "state prints view= tested= period= selected= selectable= slot= count= random=:\n"
    "  view        the screen on top (numbers below)\n"
    "  tested      the number under test, 1 to 35\n"
    "  period      the span tested: 1 to 5 the last 208, 104, 52, 24 or 12 draws, 6 every draw\n"
    "  selected    the draw chosen on a calendar screen, counted from 0 (the first draw)\n"
    "  selectable  how many draws the chart and graph calendars may choose from\n"
    "  slot        on the data-entry screens, the recent draw chosen: 1 to 208 oldest first, 209\n"
    "              the next draw\n"
    "  count       the number of draws in the history\n"
    "  random      the five numbers of the Random Numbers Generator\n"
    "and while screen 13 is up, entry= (the five numbers entered, 0 for an empty field) and valid=1|0.\n"
    "\n"
    "Screens and the ids of their buttons:\n";

// "717-721 1013": the ids in ascending order, runs of consecutive ids joined.
std::string IdRanges(std::vector<int> ids) {
  std::ranges::sort(ids);
  std::string text;
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t last = i;
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
    if (!text.empty()) text += ' ';
    text += std::to_string(ids[i]);
    if (last > i) text += '-' + std::to_string(ids[last]);
    i = last + 1;
  }
  return text;
}

std::string ScreenLines() {
  std::string lines;
  for (int screen = 0; screen < shell::kScreenCount; ++screen) {
    const shell::ScreenDefinition& definition = shell::ScreenDefinitionOf(*shell::ViewStateOf(screen));
    std::vector<int> ids;
    for (const shell::ButtonDefinition& button : definition.buttons) ids.push_back(button.id);
    char line[128];
    std::snprintf(line, sizeof line, "  %2d  %-44.*s%s\n", screen, static_cast<int>(definition.title.size()),
                  definition.title.data(), IdRanges(std::move(ids)).c_str());
    lines += line;
  }
  return lines;
}

// The value of an option given as "--name VALUE" or "--name=VALUE"; `i` moves past it.
std::optional<std::string> ValueOf(std::string_view name, std::span<const char* const> arguments, std::size_t& i) {
  const std::string_view argument = arguments[i];
  if (argument.size() > name.size() && argument[name.size()] == '=')
    return std::string(argument.substr(name.size() + 1));
  if (i + 1 >= arguments.size()) return std::nullopt;
  return std::string(arguments[++i]);
}

// --report, --check LIST and --format FORMAT as they are read, in any order.
struct StatisticsOptions {
  bool report = false;
  std::optional<data::DrawRecord> check;
  std::optional<report::Format> format;
};

// Reads the option at `i` into `options`; what is wrong with it, if anything.
std::optional<std::string> ReadStatisticsOption(std::string_view name, std::span<const char* const> arguments,
                                                std::size_t& i, StatisticsOptions& options) {
  if (name == "--report") {
    if (std::string_view(arguments[i]) != name) return "--report takes no value";
    options.report = true;
    return std::nullopt;
  }
  const auto value = ValueOf(name, arguments, i);
  if (!value) return std::string(name) + (name == "--check" ? " needs five numbers, as in --check 3,9,17,22,30"
                                                            : " needs text, csv or json");
  if (name == "--check") {
    auto numbers = ParseCheckNumbers(*value);
    if (auto* error = std::get_if<std::string>(&numbers)) return std::move(*error);
    options.check = std::get<data::DrawRecord>(numbers);
  } else {
    auto format = ParseFormat(*value);
    if (auto* error = std::get_if<std::string>(&format)) return std::move(*error);
    options.format = std::get<report::Format>(format);
  }
  return std::nullopt;
}

// Puts the options into the command line, unless they do not go together.
std::optional<std::string> SettleStatistics(const StatisticsOptions& options, CommandLine& commandLine) {
  const bool asked = options.report || options.check;
  if (options.report && options.check) return "--report and --check cannot be used together";
  if (options.format && !asked) return "--format goes with --report or --check";
  if (asked && commandLine.scriptPath) return "--script cannot be used with --report or --check";
  if (asked) commandLine.statistics = StatisticsRequest{options.check, options.format.value_or(report::Format::Text)};
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
  StatisticsOptions statistics;
  const auto fail = [&result](std::string error) {
    result.action = CommandLine::Action::Error;
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = argument.substr(0, argument.find('='));
    if (argument == "-h" || argument == "--help") {
      result.action = CommandLine::Action::Help;
      return result;
    }
    if (argument == "-V" || argument == "--version") {
      result.action = CommandLine::Action::Version;
      return result;
    }
    if (name == "--data" || name == "--script") {
      auto value = ValueOf(name, arguments, i);
      if (!value) return fail(std::string(name) + " needs a file name");
      (name == "--data" ? result.dataFile : result.scriptPath) = std::move(value);
      continue;
    }
    if (name == "--report" || name == "--check" || name == "--format") {
      if (auto error = ReadStatisticsOption(name, arguments, i, statistics)) return fail(std::move(*error));
      continue;
    }
    if (argument.starts_with('-') && argument != "-") return fail("unknown option " + std::string(argument));
    return fail("unexpected argument " + std::string(argument));
  }
  if (auto error = SettleStatistics(statistics, result)) return fail(std::move(*error));
  return result;
}

std::string UsageLine() {
  return "Usage: tavimar5 [-h] [-V] [--data FILE] [--script FILE | --report | --check LIST] [--format FMT]\n";
}

std::string HelpText() { return UsageLine() + std::string(kDescription) + ScreenLines(); }

}  // namespace tavimar::program
