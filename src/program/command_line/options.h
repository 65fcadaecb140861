#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavimar::program {

struct CommandLine;

// One option of the command line: --help lists it by its row, and ParseCommandLine reads it by
// its row, which carries what it sets. A new option is one row of ProgramOptions().
struct Option {
  // How the reading of the command line takes it.
  enum class Kind {
    Setting,   // sets a value of the command line
    Answer,    // answered at once (--help, --version): what follows is not read, and it is
               // only ever the whole argument
    Task,      // one of the tasks that run the program to its end in a way of their own: one
               // of them at most
    Argument,  // the one argument that is no option
  };
  // How the synopsis shows it beside the one before it.
  enum class Bracket {
    Own,                // in a bracket of its own
    InsteadOfPrevious,  // one or the other, in one bracket: "[--script FILE | --report]"
    // Instead of those before it as the previous one is, and beside that one: "[--script FILE |
    // [--report] [--check LIST]]".
    BesidePrevious,
  };
  // Puts what the option asks for into the command line. `name` is the name it was given by,
  // `value` what follows it: none for an option without one, and where the arguments end before
  // it. Returns what is wrong, if anything, as a whole message.
  using Setter = std::optional<std::string> (*)(CommandLine& commandLine, std::string_view name,
                                                std::optional<std::string_view> value);

  std::array<std::string_view, 2> names;  // {"-h", "--help"}, the short one first; {"FILE"}: the argument's
  std::string_view value;                 // what follows it, "FILE"; empty for none
  std::string_view text;                  // what it does, as --help says it
  Setter set;
  Kind kind = Kind::Setting;
  Bracket bracket = Bracket::Own;

  // The names it is given by, the one the synopsis shows first.
  std::span<const std::string_view> Names() const { return std::span(names).first(names[1].empty() ? 1 : 2); }
};

// The options, in the order of the synopsis and of the list.
std::span<const Option> ProgramOptions();

}  // namespace tavimar::program
