#pragma once

// The environment a test runs in is its own, never its caller's: a developer's shell carries a
// desktop session (its display or compositor, its platform and scale, its session and
// accessibility buses, its printers), and a program that a test starts with it shows its windows
// there, at that scale, or prints on that printer. Every test program leaves that session at its
// start (its main), so that the servers, tools and copies of the program it starts inherit none
// of it and get only what the test sets; the tests written as scripts are run through a tool that
// does the same.

#include <filesystem>
#include <string_view>

namespace tavimar::testing {

// Whether a variable of this name carries the caller's session to a program started from it.
bool IsSessionVariable(std::string_view name);

// Removes every such variable from this process's environment, and points the printer server
// and the session bus at addresses where nothing can be: Qt lists no printer, and nothing is
// started on a bus of its own where none is given.
void LeaveTheCallersSession();

// This process, while the object lives, out of the caller's session and with a home and a
// runtime folder of its own (XDG_RUNTIME_DIR, 0700), removed at the end.
class OwnEnvironment {
 public:
  OwnEnvironment();
  ~OwnEnvironment();
  OwnEnvironment(const OwnEnvironment&) = delete;
  OwnEnvironment& operator=(const OwnEnvironment&) = delete;

 private:
  std::filesystem::path folder_;  // the home and the runtime folder
};

}  // namespace tavimar::testing
