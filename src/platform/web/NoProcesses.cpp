// What emscripten's C library lacks, answered as a system without it would answer: a page starts
// no processes (the desktop's link opener is linked in, but WebDevice opens the links).
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
  return ENOSYS;
}
