/*
 * Finds a shared library of the program on disk, loads it and looks up its symbols, and words the
 * reason when a part cannot be used. The constructor tries the program's own folder, then
 * kPartFolder below it, and leaves either a handle or a problem text behind. Without a handle,
 * Symbol gives null and the destructor has nothing to close.
 */
#include "system/loadable_part.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <array>

#include "version.h"

namespace tavimar::system {
namespace {

// The folder of the running program, every link resolved; empty when it cannot be found.
std::string ProgramFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the length it returns.
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.find_last_of('/'));
}

bool Exists(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

}  // namespace

LoadablePart::LoadablePart(std::string_view fileName) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) {
    problem_ = "cannot find the folder of the program, where its part " + std::string(fileName) + " is";
    return;
  }
  const std::array<std::string, 2> candidates = {folder + "/" + std::string(fileName),
                                                 folder + "/" + std::string(kPartFolder) + "/" + std::string(fileName)};
  // When neither file can be read, the load error names this last place.
  path_ = candidates.back();
  for (const std::string& candidate : candidates) {
    if (Exists(candidate)) {
      path_ = candidate;
      break;
    }
  }
  // RTLD_NOW makes a missing function fail here, not at a later call.
  handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = ::dlerror();
    problem_ = "cannot load the part " + path_ + " of the program: " + (why != nullptr ? why : "unknown error");
  }
}

LoadablePart::~LoadablePart() {
  if (handle_ != nullptr) ::dlclose(handle_);
}

std::string PartProblem(std::string_view what, const std::string& path, const std::string_view* version) {
  if (version == nullptr) return std::string(what) + " " + path + " is not one of this program";
  if (*version != kProgramVersion) {
    return std::string(what) + " " + path + " is of version " + std::string(*version) + ", not of this program's " +
           std::string(kProgramVersion);
  }
  return {};
}

void* LoadablePart::Symbol(const char* name) const { return handle_ != nullptr ? ::dlsym(handle_, name) : nullptr; }

}  // namespace tavimar::system
