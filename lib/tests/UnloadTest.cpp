// Loads each plugin named, calls it, closes it, and checks that neither the
// plugin nor the shared library it brought stays mapped: a library that
// exports unique symbols, or that the plugin re-exports, would.
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string plugin = argv[i];
    void* handle = dlopen(plugin.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::printf("FAILED %s: %s\n", plugin.c_str(), dlerror());
      failed = 1;
      continue;
    }
    auto count = reinterpret_cast<long long (*)(const char*)>(dlsym(handle, "PluginCount"));
    const long long pieces = count != nullptr ? count("A^B^C") : -1;
    // What a plugin linked with the static library holds of it stays its own.
    const bool shows_library =
        dlsym(handle, "_ZN5Mumps10PieceCountESt17basic_string_viewIcSt11char_traitsIcEES3_") !=
        nullptr;
    const bool brought = Mapped("libmumpsex.so");
    dlclose(handle);
    const bool plugin_stays = Mapped(plugin), library_stays = Mapped("libmumpsex.so");
    const bool static_one = plugin.find("static") != std::string::npos;
    const bool right = pieces == 3 && !plugin_stays && !library_stays &&
                       (static_one ? !shows_library && !brought : brought);
    std::printf("%s %s: %lld pieces, library %s, after dlclose plugin %s, library %s\n",
                right ? "ok    " : "FAILED", plugin.c_str(), pieces,
                brought ? "loaded with it" : "built in", plugin_stays ? "mapped" : "gone",
                library_stays ? "mapped" : "gone");
    failed |= !right;
  }
  return failed;
}
