// Loaded before the program (LD_PRELOAD) by the tests of a backup that cannot be made: a hard
// link to a name of the draw-history file's backup (draws.dat.bak, and the names a new backup
// has before it takes that one's place) fails with ENOSPC, as on a full disk. Every other call is
// the system's own.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstring>

namespace {

bool NamesTheBackup(const char* path) { return path != nullptr && std::strstr(path, "draws.dat.bak") != nullptr; }

using LinkAt = int (*)(int, const char*, int, const char*, int);

}  // namespace

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  if (NamesTheBackup(to)) {
    errno = ENOSPC;
    return -1;
  }
  static const auto system = reinterpret_cast<LinkAt>(::dlsym(RTLD_NEXT, "linkat"));
  return system(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) { return linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }
