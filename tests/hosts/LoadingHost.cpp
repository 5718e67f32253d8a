// A host that loads the library as an add-in's dependency is loaded: at run time, with dlopen, long after the
// process started (so none of its thread-local storage can be placed with the program's). It runs the add-in,
// checks what it did and unloads it. Exits non-zero on any failure.
//
//   loading_host <module>
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <module>\n", argv[0]);
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "loading the module failed: %s\n", dlerror());
    return 1;
  }
  using CommitWalls = int (*)(int);
  auto commitWalls = reinterpret_cast<CommitWalls>(dlsym(module, "tessaryHostsCommitWalls"));
  if (!commitWalls) {
    std::fprintf(stderr, "the module has no entry point: %s\n", dlerror());
    return 1;
  }
  const int seen = commitWalls(3);
  if (seen != 3) {
    std::fprintf(stderr, "the add-in's updater saw %d of the 3 walls committed\n", seen);
    return 1;
  }
  if (dlclose(module) != 0) {
    std::fprintf(stderr, "unloading the module failed: %s\n", dlerror());
    return 1;
  }
  std::puts("loaded, ran the add-in and unloaded");
  return 0;
}
