#pragma once

#include <optional>
#include <span>
#include <string>

#include "program/statistics/statistics_command.h"

namespace tavimar::program {

// What the command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::optional<std::string> dataFile;          // --data FILE; empty when given as ""
  std::optional<std::string> scriptPath;        // --script FILE; "-" for standard input
  std::optional<std::string> exportPath;        // --export FILE; "-" for standard output
  std::optional<std::string> importPath;        // --import FILE; "-" for standard input
  std::optional<std::string> openPath;          // FILE: a file of draws to ask about, as a drop does
  std::optional<StatisticsRequest> statistics;  // --report, --check LIST or both, with --format
  std::string error;                            // for Error: what is wrong, without the program's name
};

// Reads the arguments after the program's name. The first of -h, -V or a bad argument decides.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The one-line synopsis, and the whole text that --help prints.
std::string UsageLine();
std::string HelpText();

}  // namespace tavimar::program
