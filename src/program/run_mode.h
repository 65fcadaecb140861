#pragma once

#include <string>
#include <variant>

#include "program/command_line/command_line.h"
#include "system/data_location.h"
#include "system/standard_streams.h"

namespace tavimar::program {

// How the program runs for a command line: each way is a function of its own.
enum class RunMode {
  Answer,   // --help, --version or a bad command line: answered, and nothing else
  Verb,     // --report, --check, --export or --import: no window, through program and system only
  Windows,  // the windows, for the user
  Script,   // the windows, driven by --script
};
RunMode RunModeOf(const CommandLine& commandLine);

// The draw-history file that the run uses: --data's, or draws.dat in the per-user data folder
// `dataFolder` (settled for reading only where the run only reads). Where --data names none that
// can be used, the reason is on standard error and the result is the exit code.
std::variant<system::DataLocation, int> DataLocationFor(const CommandLine& commandLine, const std::string& dataFolder);

// Runs the verb of the command line; the exit code.
int RunVerb(const CommandLine& commandLine, const std::string& dataFolder, const system::StandardStreams& streams);

}  // namespace tavimar::program
