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

// The option that `name` names, by the names of its row; none for a name of no option.
const Option* OptionNamed(std::string_view name) {
  for (const Option& option : ProgramOptions()) {
    for (std::string_view names = option.names;;) {
      const std::size_t comma = names.find(", ");
      if (names.substr(0, comma) == name) return &option;
      if (comma == std::string_view::npos) break;
      names.remove_prefix(comma + 2);
    }
  }
  return nullptr;
}

const Option* OptionWithEffect(OptionEffect effect) {
  for (const Option& option : ProgramOptions()) {
    if (option.effect == effect) return &option;
  }
  return nullptr;
}

// The file that an option with a file name sets.
std::optional<std::string>& FileOf(CommandLine& commandLine, OptionEffect effect) {
  switch (effect) {
    case OptionEffect::ScriptFile:
      return commandLine.scriptPath;
    case OptionEffect::ExportFile:
      return commandLine.exportPath;
    case OptionEffect::ImportFile:
      return commandLine.importPath;
    default:
      return commandLine.dataFile;
  }
}

// --report, --check LIST and --format FORMAT as they are read, in any order.
struct StatisticsOptions {
  bool report = false;
  std::optional<data::DrawRecord> check;
  std::optional<report::Format> format;
};

// Reads the option at `i` into `options`; what is wrong with it, if anything.
std::optional<std::string> ReadStatisticsOption(OptionEffect effect, std::string_view name,
                                                std::span<const char* const> arguments, std::size_t& i,
                                                StatisticsOptions& options) {
  if (effect == OptionEffect::Report) {
    if (std::string_view(arguments[i]) != name) return std::string(name) + " takes no value";
    options.report = true;
    return std::nullopt;
  }
  const bool check = effect == OptionEffect::Check;
  const auto value = ValueOf(name, arguments, i);
  if (!value)
    return std::string(name) + (check ? " needs five numbers, as in --check 3,9,17,22,30" : " needs text, csv or json");
  if (check) {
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

// Puts the options into the command line, unless they do not go together; `task` is the option
// of the task given, if any.
std::optional<std::string> SettleStatistics(const StatisticsOptions& options, const std::string& task,
                                            CommandLine& commandLine) {
  const bool asked = options.report || options.check;
  if (options.format && !asked) return "--format goes with --report or --check";
  if (asked && !task.empty()) return task + " cannot be used with --report or --check";
  if (asked) {
    commandLine.statistics =
        StatisticsRequest{options.check, options.format.value_or(report::Format::Text), options.report};
  }
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
  StatisticsOptions statistics;
  std::string taskName;  // the option of the task given: --script, --export or --import
  const auto fail = [&result](std::string error) {
    result.action = CommandLine::Action::Error;
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const std::string_view name = argument.substr(0, argument.find('='));
    // The argument that is no option names the file to open; "-" is none.
    const Option* const option =
        argument.starts_with('-') ? OptionNamed(name) : OptionWithEffect(OptionEffect::OpenFile);
    // -h and -V are only ever the whole argument.
    const bool ends =
        option != nullptr && (option->effect == OptionEffect::Help || option->effect == OptionEffect::Version);
    if (option == nullptr || (ends && argument != name)) {
      if (argument.starts_with('-') && argument != "-") return fail("unknown option " + std::string(argument));
      return fail("unexpected argument " + std::string(argument));
    }
    switch (option->effect) {
      case OptionEffect::Help:
        result.action = CommandLine::Action::Help;
        return result;
      case OptionEffect::Version:
        result.action = CommandLine::Action::Version;
        return result;
      case OptionEffect::DataFile:
      case OptionEffect::ScriptFile:
      case OptionEffect::ExportFile:
      case OptionEffect::ImportFile: {
        // An empty --data is the data location's to refuse; a file of a task needs a name.
        const bool task = option->effect != OptionEffect::DataFile;
        auto value = ValueOf(name, arguments, i);
        if (!value || (task && value->empty())) return fail(std::string(name) + " needs a file name");
        if (task) {
          if (!taskName.empty() && taskName != name)
            return fail(taskName + " and " + std::string(name) + " cannot be given together");
          taskName = name;
        }
        FileOf(result, option->effect) = std::move(value);
        break;
      }
      case OptionEffect::Report:
      case OptionEffect::Check:
      case OptionEffect::Format:
        if (auto error = ReadStatisticsOption(option->effect, name, arguments, i, statistics))
          return fail(std::move(*error));
        break;
      case OptionEffect::OpenFile:
        if (result.openPath) return fail("unexpected argument " + std::string(argument));
        result.openPath = std::string(argument);
        break;
    }
  }
  if (auto error = SettleStatistics(statistics, taskName, result)) return fail(std::move(*error));
  // After the statistics' own conflicts (--script with --report, say), which name the options
  // that clash.
  if (result.openPath && (result.exportPath || result.importPath || result.statistics)) {
    return fail("a file to open cannot be given with " +
                (result.statistics ? std::string("--report or --check") : taskName));
  }
  return result;
}

std::string UsageLine() { return UsageLine(ProgramUsage()); }

std::string HelpText() { return HelpText(ProgramUsage()); }

}  // namespace tavimar::program
