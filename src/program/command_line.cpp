#include "program/command_line.h"

#include <string_view>
#include <variant>
#include <vector>

#include "program/help_text.h"
#include "program/usage.h"

namespace tavimar::program {
namespace {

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
  if (asked && (commandLine.scriptPath || commandLine.exportPath || commandLine.importPath)) {
    const char* task = commandLine.scriptPath ? "--script" : commandLine.exportPath ? "--export" : "--import";
    return std::string(task) + " cannot be used with --report or --check";
  }
  if (asked) commandLine.statistics = StatisticsRequest{options.check, options.format.value_or(report::Format::Text)};
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
  StatisticsOptions statistics;
  std::string taskName;  // --script, --export or --import, whichever was given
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
    if (name == "--data" || name == "--script" || name == "--export" || name == "--import") {
      const bool task = name != "--data";
      auto value = ValueOf(name, arguments, i);
      if (!value || (task && name != "--script" && value->empty())) return fail(std::string(name) + " needs a file name");
      if (task) {
        // Each of these runs the program to its end in a way of its own.
        if (!taskName.empty() && taskName != name) return fail(taskName + " and " + std::string(name) + " cannot be given together");
        taskName = name;
      }
      (name == "--data"     ? result.dataFile
       : name == "--script" ? result.scriptPath
       : name == "--export" ? result.exportPath
                            : result.importPath) = std::move(value);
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

std::string UsageLine() { return UsageLine(ProgramUsage()); }

std::string HelpText() { return HelpText(ProgramUsage()); }

}  // namespace tavimar::program
