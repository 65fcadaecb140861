/*
 * Decides from the parsed command line how the program runs, and carries out the runs that need no
 * window. RunVerb has DataLocationFor settle the history file first and then passes it to the
 * function of one verb. A file that cannot be settled ends the run before that function starts.
 */
#include "program/run_mode.h"

#include "program/draw_exchange.h"
#include "program/statistics/statistics_command.h"
#include "system/standard_error.h"

namespace tavimar::program {

RunMode RunModeOf(const CommandLine& commandLine) {
  if (commandLine.action != CommandLine::Action::Run) return RunMode::Answer;
  // Tested ahead of the script, so a command line with both a verb and a script path runs the
  // verb.
  if (commandLine.statistics || commandLine.exportPath || commandLine.importPath) return RunMode::Verb;
  return commandLine.scriptPath ? RunMode::Script : RunMode::Windows;
}

std::variant<system::DataLocation, int> DataLocationFor(const CommandLine& commandLine, const std::string& dataFolder) {
  // --report, --check and --export only read the history and print.
  const bool onlyReads = commandLine.statistics || commandLine.exportPath;
  auto settled = system::SettleDataLocation(commandLine.dataFile, dataFolder,
                                            onlyReads ? system::DataUse::Reading : system::DataUse::Saving);
  if (const auto* error = std::get_if<system::DataLocationError>(&settled)) {
    system::PrintError(error->message);
    return error->exitCode;
  }
  return std::get<system::DataLocation>(std::move(settled));
}

int RunVerb(const CommandLine& commandLine, const std::string& dataFolder, const system::StandardStreams& streams) {
  const auto settled = DataLocationFor(commandLine, dataFolder);
  // The reason has been printed by DataLocationFor, so the code is all that is left to pass on.
  if (const int* exitCode = std::get_if<int>(&settled)) return *exitCode;
  const system::DataLocation& data = std::get<system::DataLocation>(settled);
  // No window and no lock: an import takes the lock only to save.
  if (commandLine.statistics) return RunStatistics(*commandLine.statistics, data.file, streams);
  if (commandLine.exportPath) return ExportHistory(data.file, *commandLine.exportPath, streams);
  // Needs a command line for which RunModeOf gives Verb: with the two tests above failed,
  // importPath is then set, and it is dereferenced without a test.
  return ImportHistory(data, *commandLine.importPath, streams);
}

}  // namespace tavimar::program
