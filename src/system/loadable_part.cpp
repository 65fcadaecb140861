#include "system/loadable_part.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "data/files/file_descriptor.h"
#include "data/files/path.h"
#include "version.h"

namespace tavimar::system {
namespace {

// The folder of the running program, every link resolved; none when it cannot be found.
std::optional<data::Path> ProgramFolder() {
  const std::optional<data::Path> program = data::Path("/proc/self/exe").LinkTarget();
  if (!program) return std::nullopt;
  return program->Folder();
}

bool Exists(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

template <typename Record>
bool ReadAt(int fd, Record& record, std::uint64_t offset) {
  return ::pread(fd, &record, sizeof record, static_cast<off_t>(offset)) == static_cast<ssize_t>(sizeof record);
}

// Whether the file is a whole shared library of this machine's word size: as long as its header
// says, up to the end of its section header table, which the linker and strip put last. dlopen
// maps a file cut short past its end, and the program would die of SIGBUS on the first page that
// is not there.
bool IsWholeLibrary(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  ElfW(Ehdr) header{};
  if (!ReadAt(fd, header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
      header.e_shentsize != sizeof(ElfW(Shdr))) {
    return false;
  }
  std::uint64_t sections = header.e_shnum;
  if (sections == 0 && header.e_shoff != 0) {
    // More sections than the header's field holds: their number is the first one's size.
    ElfW(Shdr) first{};
    if (!ReadAt(fd, first, header.e_shoff)) return false;
    sections = first.sh_size;
  }
  const auto length = static_cast<std::uint64_t>(status.st_size);
  return header.e_shoff <= length && sections <= (length - header.e_shoff) / header.e_shentsize;
}

}  // namespace

LoadablePart::LoadablePart(std::string_view fileName, std::string_view name) {
  const std::optional<data::Path> folder = ProgramFolder();
  if (!folder) {
    problem_ = "cannot find the folder of the program, where its part " + std::string(fileName) + " is";
    return;
  }
  const std::array<std::string, 2> candidates = {folder->Joined(fileName).Text(),
                                                 folder->Joined(kPartFolder).Joined(fileName).Text()};
  path_ = candidates.back();
  for (const std::string& candidate : candidates) {
    if (Exists(candidate)) {
      path_ = candidate;
      break;
    }
  }
  // One that cannot be opened is left to dlopen to say why; a pipe of that name is not waited on.
  if (const data::FileDescriptor file(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
      file.Valid() && !IsWholeLibrary(file.Get())) {
    problem_ = std::string(name) + " " + path_ + " is damaged; reinstall the package";
    return;
  }
  handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = ::dlerror();
    problem_ = "cannot load the part " + path_ + " of the program: " + (why != nullptr ? why : "unknown error");
  }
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
