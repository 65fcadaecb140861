#pragma once

#include <string>
#include <string_view>

namespace tavimar::system {

// A part of the program in a shared library of its own, loaded when it is first needed and
// unloaded with this object. It is looked for beside the program (as the build folder holds it),
// then in the program's own library folder (kPartFolder, from the installed program).
class LoadablePart {
 public:
  explicit LoadablePart(std::string_view fileName);
  ~LoadablePart();
  LoadablePart(const LoadablePart&) = delete;
  LoadablePart& operator=(const LoadablePart&) = delete;

  // Why it could not be loaded; empty once it is.
  const std::string& Problem() const { return problem_; }
  const std::string& Path() const { return path_; }
  // The address of a symbol it shows, or null.
  void* Symbol(const char* name) const;

 private:
  void* handle_ = nullptr;
  std::string path_;
  std::string problem_;
};

}  // namespace tavimar::system
