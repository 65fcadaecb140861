#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavimar::program {

// What an option does, by which ParseCommandLine reads it.
enum class OptionEffect {
  Help,        // ends the reading: --help is shown
  Version,     // ends the reading: the version is shown
  DataFile,    // names the draw-history file
  ScriptFile,  // the three tasks, each of which runs the program to its end in a way of its own
  ExportFile,
  ImportFile,
  Report,  // the statistics: --report or --check, in a --format
  Check,
  Format,
  OpenFile,  // the one argument that is no option: a file of draws to bring in
};

// One option of the command line, as --help lists it and the command line is read by it.
struct Option {
  std::string_view names;  // "-h, --help": the short form first, if there is one; for OpenFile its name in the synopsis
  std::string_view value;  // what follows the option, "FILE"; empty for none
  std::string_view text;
  OptionEffect effect;
  bool insteadOfPrevious = false;  // one or the other: the synopsis shows them in one bracket
  // Instead of those before it as the previous one is, or beside that one: "[--script FILE |
  // [--report] [--check LIST]]".
  bool besidePrevious = false;
};

// The options, in the order of the synopsis and of the list.
std::span<const Option> ProgramOptions();

// One row of a list: what is typed or named, and what it means.
struct UsageEntry {
  std::string term;   // "--data FILE", "focus N|top", "view"; a word in capitals stands for a value
  std::string text;   // one paragraph; the writers wrap it
  std::string aside;  // a third column (the ids of a screen's buttons); a section with one is a table
};

// One part of the usage: a paragraph, a list and a closing paragraph, any of which may be empty.
struct UsageSection {
  std::string_view heading;  // "Options"; the manual page shows it in capitals
  std::string lead;
  std::vector<UsageEntry> entries;
  std::string note;
};

// Everything the program tells of its use: --help prints it and the manual page shows it.
struct Usage {
  std::string_view program;  // "tavimar5"
  std::string_view summary;  // what it is, in a few words, for the manual page's NAME
  std::string synopsis;      // the arguments: "[-h] [-V] [--data FILE] [--script FILE]"
  std::string description;   // one paragraph
  std::vector<UsageSection> sections;
};

Usage ProgramUsage();

}  // namespace tavimar::program
