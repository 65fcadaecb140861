// Loaded before the program (LD_PRELOAD) by tests of what the system rarely does, chosen by
// TAVIMAR5_TEST_SHIM:
//   backup-link-fails  a hard link to a name of the draw-history file's backup (draws.dat.bak,
//                      and the names a new backup has before it takes that one's place) fails with
//                      ENOSPC, as on a full disk;
//   slow-sync          every fsync takes three seconds, as on a slow disk;
//   no-wayland-plugin  Qt's Wayland platform plugins are not installed: no folder lists them and
//                      none loads;
//   broken-wayland-plugin  they are there, but none loads (a library they need is missing, say).
// Every other call is the system's own.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool Shimmed(const char* what) {
  const char* shim = std::getenv("TAVIMAR5_TEST_SHIM");
  return shim != nullptr && std::strcmp(shim, what) == 0;
}

bool NamesTheBackup(const char* path) { return path != nullptr && std::strstr(path, "draws.dat.bak") != nullptr; }

template <typename Function>
Function System(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  if (Shimmed("backup-link-fails") && NamesTheBackup(to)) {
    errno = ENOSPC;
    return -1;
  }
  static const auto system = System<int (*)(int, const char*, int, const char*, int)>("linkat");
  return system(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) { return linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }

extern "C" int fsync(int fd) {
  if (Shimmed("slow-sync")) ::sleep(3);
  static const auto system = System<int (*)(int)>("fsync");
  return system(fd);
}

namespace {

bool IsWaylandPlugin(const char* name) { return name != nullptr && std::strstr(name, "libqwayland") != nullptr; }

// The next entry that is not hidden.
template <typename Entry>
Entry* Listed(DIR* folder, const char* system) {
  static const auto next = System<Entry* (*)(DIR*)>(system);
  Entry* entry = next(folder);
  while (entry != nullptr && Shimmed("no-wayland-plugin") && IsWaylandPlugin(entry->d_name)) entry = next(folder);
  return entry;
}

}  // namespace

extern "C" dirent* readdir(DIR* folder) { return Listed<dirent>(folder, "readdir"); }
extern "C" dirent64* readdir64(DIR* folder) { return Listed<dirent64>(folder, "readdir64"); }

extern "C" void* dlopen(const char* path, int flags) {
  if ((Shimmed("no-wayland-plugin") || Shimmed("broken-wayland-plugin")) && IsWaylandPlugin(path)) return nullptr;
  static const auto system = System<void* (*)(const char*, int)>("dlopen");
  return system(path, flags);
}
