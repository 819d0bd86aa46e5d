// A plugin built against the library, with nothing of its own exported but
// its one entry point: it must unload on dlclose, whichever library form it
// was linked with.
#include "mumpsex/Mumps.h"

extern "C" __attribute__((visibility("default"))) long long PluginCount(const char* text) {
  return Mumps::PieceCount(text, "^");
}
