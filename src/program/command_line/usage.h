#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavimar::program {

// One row of a list: what is typed or named, and what it means.
struct UsageEntry {
  std::string term;   // "--data FILE", "focus N|top", "view"; a word in capitals stands for a value
  std::string text;   // one paragraph; the writers wrap it
  std::string aside;  // a third column (the ids of a screen's buttons); a section with one is a table
};

// One section of the usage: a paragraph, a list and a closing paragraph, any of which may be empty.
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
