#include "program/command_line.h"

#include <string_view>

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

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  CommandLine result;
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
    if (argument.starts_with('-') && argument != "-") return fail("unknown option " + std::string(argument));
    return fail("unexpected argument " + std::string(argument));
  }
  return result;
}

std::string UsageLine() { return UsageLine(ProgramUsage()); }

std::string HelpText() { return HelpText(ProgramUsage()); }

}  // namespace tavimar::program
