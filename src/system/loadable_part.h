#pragma once

#include <string>
#include <string_view>

namespace tavimar::system {

// A part of the program in a shared library of its own, loaded when it is first needed. It is
// looked for beside the program (as the build folder holds it), then in the program's own library
// folder (kPartFolder, from the installed program), and read before it is loaded: a file cut short
// is not loaded. Once loaded it stays so until the process ends, since what it made (a dialog, a
// window, the state of the libraries it brought in) may outlive whatever asked for it.
class LoadablePart {
 public:
  // `name` names it for a message: "the statistics part".
  LoadablePart(std::string_view fileName, std::string_view name);

  // Why it could not be loaded; empty once it is.
  const std::string& Problem() const { return problem_; }
  const std::string& Path() const { return path_; }
  // The address of a symbol it shows, or null.
  void* Symbol(const char* name) const;

 private:
  void* handle_ = nullptr;  // never closed
  std::string path_;
  std::string problem_;
};

// Why the part found at `path` cannot be used, given the version its entry names (none when it
// has no entry); empty when it is of this program's version. `what` names it: "the statistics part".
std::string PartProblem(std::string_view what, const std::string& path, const std::string_view* version);

// A part loaded with its table of functions: the struct `Part` that its entry function gives,
// which starts with `std::string_view version`, the version of the program it belongs to, and
// names the part's file (kFileName), its entry (kEntryName) and itself for a message (kName, "the
// statistics part"). A part of another version is not used.
template <typename Part>
class LoadedPart {
 public:
  LoadedPart() : library_(Part::kFileName, Part::kName) {
    if (!library_.Problem().empty()) {
      problem_ = library_.Problem();
      return;
    }
    using Entry = const Part* (*)();
    const auto entry = reinterpret_cast<Entry>(library_.Symbol(Part::kEntryName));
    const Part* part = entry != nullptr ? entry() : nullptr;
    problem_ = PartProblem(Part::kName, library_.Path(), part != nullptr ? &part->version : nullptr);
    if (problem_.empty()) part_ = part;
  }

  // Null when it cannot be had; then Problem() says why.
  const Part* Get() const { return part_; }
  const std::string& Problem() const { return problem_; }

 private:
  LoadablePart library_;
  const Part* part_ = nullptr;
  std::string problem_;
};

}  // namespace tavimar::system
