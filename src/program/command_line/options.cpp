/*
 * Turns each argument of the command line into a change of the CommandLine, by a constant table
 * whose rows pair an option's names and help text with the setter that carries it out. A setter
 * checks its value before it writes, so a refused value leaves the CommandLine as it was and comes
 * back as a whole message; std::nullopt means that it was taken. The statistics options share one
 * request, made by whichever of them is given first. The same rows feed the help list and the
 * synopsis, so their order and bracket kinds shape that text too.
 */
#include "program/command_line/options.h"

#include <variant>

#include "program/command_line/command_line.h"
#include "program/statistics/statistics_command.h"

namespace tavimar::program {
namespace {

using Kind = Option::Kind;
using Bracket = Option::Bracket;
using Value = std::optional<std::string_view>;

// The name and the value go unused here; they are parameters because every row stores its setter
// as the same function pointer type.
std::optional<std::string> ShowHelp(CommandLine& commandLine, std::string_view, Value) {
  commandLine.action = CommandLine::Action::Help;
  return std::nullopt;
}

std::optional<std::string> ShowVersion(CommandLine& commandLine, std::string_view, Value) {
  commandLine.action = CommandLine::Action::Version;
  return std::nullopt;
}

// A file that the option names. An empty --data is the data location's to refuse, with the same
// words as a bad name; the file of a task needs a name.
template <std::optional<std::string> CommandLine::*kFile, bool kEmptyTaken = false>
std::optional<std::string> SetFile(CommandLine& commandLine, std::string_view name, Value value) {
  // The missing value is tested first, so value->empty() is never reached without one. For
  // --script an empty value gives "--script needs a file name"; with kEmptyTaken it passes on to
  // be stored.
  if (!value || (!kEmptyTaken && value->empty())) return std::string(name) + " needs a file name";
  // The assignment engages the optional even for an empty text, so "given but empty" stays
  // distinct from "not given".
  commandLine.*kFile = std::string(*value);
  return std::nullopt;
}

// What --report, --check and --format ask for, in any order: ParseCommandLine sees that they
// go together.
StatisticsRequest& Statistics(CommandLine& commandLine) {
  // Made once: a second emplace would reset what an earlier option put in, so "--format csv
  // --report" would lose its csv.
  if (!commandLine.statistics) commandLine.statistics.emplace();
  return *commandLine.statistics;
}

std::optional<std::string> SetReport(CommandLine& commandLine, std::string_view, Value) {
  Statistics(commandLine).withReport = true;
  return std::nullopt;
}

// The list is parsed before Statistics() is called, so a bad one makes no request.
std::optional<std::string> SetCheck(CommandLine& commandLine, std::string_view name, Value value) {
  if (!value) return std::string(name) + " needs five numbers, as in --check 3,9,17,22,30";
  auto numbers = ParseCheckNumbers(*value);
  // The parser returns either a message or the numbers in one variant; once the message is ruled
  // out, std::get below cannot throw.
  if (auto* error = std::get_if<std::string>(&numbers)) return std::move(*error);
  Statistics(commandLine).check = std::get<data::DrawRecord>(numbers);
  return std::nullopt;
}

std::optional<std::string> SetFormat(CommandLine& commandLine, std::string_view name, Value value) {
  if (!value) return std::string(name) + " needs text, csv or json";
  auto format = ParseFormat(*value);
  if (auto* error = std::get_if<std::string>(&format)) return std::move(*error);
  Statistics(commandLine).format = std::get<report::Format>(format);
  return std::nullopt;
}

// A bracket kind other than Own refers to the row just above, so such rows must stay next to each
// other: --script, --report and --check become "[--script FILE | [--report] [--check LIST]]", and
// --export and --import "[--export FILE | --import FILE]". A row with one name leaves the second
// empty, which is how Names() knows to return one.
constexpr Option kOptions[] = {
    {{"-h", "--help"}, "", "show this text", ShowHelp, Kind::Answer},
    {{"-V", "--version"}, "", "show the version", ShowVersion, Kind::Answer},
    {{"--data"},
     "FILE",
     "the draw-history file to use (default: draws.dat in the per-user data folder); one copy of the program runs "
     "per file: a second one brings it to the front, and a --script run beside it saves no draw",
     SetFile<&CommandLine::dataFile, true>},
    {{"--script"},
     "FILE",
     "perform the commands of FILE (- for standard input), one a line, on the window that holds the focus, then "
     "end; runs without a display if there is none",
     SetFile<&CommandLine::scriptPath>,
     Kind::Task},
    {{"--report"},
     "",
     "print the statistics of the draws against what chance alone gives: each number's counts, skips and ratings, "
     "the even/odd and low/high splits and the sums; needs no display",
     SetReport,
     Kind::Setting,
     Bracket::InsteadOfPrevious},
    {{"--check"},
     "LIST",
     "print how many draws matched 0 to 5 of the five numbers in LIST (as in 3,9,17,22,30 or \"3 9 17 22 30\") "
     "against chance, and the draws with 3 or more; needs no display. With --report, the two go together as one "
     "document: the report, then the check (in JSON one object, with the members \"report\" and \"check\"), as "
     "the statistics window saves them",
     SetCheck,
     Kind::Setting,
     Bracket::BesidePrevious},
    {{"--format"}, "FMT", "text (the default), csv or json: the form of --report and --check", SetFormat},
    {{"--export"},
     "FILE",
     "write the draw history to FILE (- for standard output) as CSV, one draw a line with its date, then end; "
     "needs no display",
     SetFile<&CommandLine::exportPath>,
     Kind::Task},
    {{"--import"},
     "FILE",
     "add the newer draws of the CSV file FILE (- for standard input) to the draw history, or replace it with the "
     "whole history of FILE (as --export writes it, or five numbers a line), then end; needs no display; the "
     "draw-history file it replaces is kept as its .bak, and while a copy of the program runs on it nothing is "
     "imported",
     SetFile<&CommandLine::importPath>,
     Kind::Task,
     Bracket::InsteadOfPrevious},
    {{"FILE"},
     "",
     "a CSV file of draws, as a file manager's Open With gives it: the main window opens and asks, as a drop of the "
     "file on it does, whether its draws replace the history; a copy that already runs on the draw-history file "
     "is to be handed the file instead",
     SetFile<&CommandLine::openPath, true>,
     Kind::Argument},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Option> ProgramOptions() { return kOptions; }

}  // namespace tavimar::program
