#include "program/command_line/command_line.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "program/command_line/help_text.h"
#include "program/command_line/options.h"
#include "program/command_line/usage.h"

namespace tavimar::program {
namespace {

// The option that `name` names, by the names of its row; none for a name of no option.
const Option* OptionNamed(std::string_view name) {
  for (const Option& option : ProgramOptions()) {
    if (option.kind != Option::Kind::Argument && std::ranges::find(option.Names(), name) != option.Names().end())
      return &option;
  }
  return nullptr;
}

const Option* TheArgument() {
  const auto argument = std::ranges::find(ProgramOptions(), Option::Kind::Argument, &Option::kind);
  return argument != ProgramOptions().end() ? &*argument : nullptr;
}

// What follows an option that takes a value, given as "--name VALUE" or "--name=VALUE"; `i`
// moves past it. None where the arguments end first.
std::optional<std::string_view> ValueOf(std::string_view name, std::span<const char* const> arguments, std::size_t& i) {
  const std::string_view argument = arguments[i];
  if (argument.size() > name.size()) return argument.substr(name.size() + 1);
  if (i + 1 >= arguments.size()) return std::nullopt;
  return arguments[++i];
}

// The rules between options, once each has been read; `task` is the option of the task given, if any.
std::optional<std::string> Clash(const CommandLine& commandLine, const std::string& task) {
  if (const auto& statistics = commandLine.statistics) {
    if (!statistics->withReport && !statistics->check) return "--format goes with --report or --check";
    if (!task.empty()) return task + " cannot be used with --report or --check";
  }
  // After the statistics' own (--script with --report, say), which name the options that clash.
  if (commandLine.openPath && (commandLine.exportPath || commandLine.importPath || commandLine.statistics)) {
    return "a file to open cannot be given with " +
           (commandLine.statistics ? std::string("--report or --check") : task);
  }
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
  std::string taskName;              // the option of the task given: --script, --export or --import
  std::vector<const Option*> given;  // each option may be given once
  const auto fail = [&result](std::string error) {
    result.action = CommandLine::Action::Error;
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The argument that is no option names the file to open; "-" is none.
    const bool named = argument.starts_with('-');
    const std::string_view name = named ? argument.substr(0, argument.find('=')) : argument;
    const Option* const option = named ? OptionNamed(name) : TheArgument();
    const bool withValue = name.size() < argument.size();
    if (option == nullptr || (option->kind == Option::Kind::Answer && withValue)) {
      if (named && argument != "-") return fail("unknown option " + std::string(argument));
      return fail("unexpected argument " + std::string(argument));
    }
    // A second file to open is one argument too many.
    if (std::ranges::find(given, option) != given.end()) {
      return fail(option->kind == Option::Kind::Argument ? "unexpected argument " + std::string(argument)
                                                         : std::string(name) + " is given twice");
    }
    given.push_back(option);
    if (option->value.empty() && withValue && option->kind != Option::Kind::Argument)
      return fail(std::string(name) + " takes no value");
    std::optional<std::string_view> value;
    if (option->kind == Option::Kind::Argument) {
      value = argument;
    } else if (!option->value.empty()) {
      value = ValueOf(name, arguments, i);
    }
    if (auto error = option->set(result, name, value)) return fail(std::move(*error));
    if (option->kind == Option::Kind::Answer) return result;
    if (option->kind == Option::Kind::Task) {
      if (!taskName.empty()) return fail(taskName + " and " + std::string(name) + " cannot be given together");
      taskName = name;
    }
  }
  if (auto error = Clash(result, taskName)) return fail(std::move(*error));
  return result;
}

std::string UsageLine() { return UsageLine(ProgramUsage()); }

std::string HelpText() { return HelpText(ProgramUsage()); }

}  // namespace tavimar::program
