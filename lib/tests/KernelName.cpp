// Prints the name of the kernels the library runs on, as a bug report
// would give it.
#include <cstdio>

#include "mumpsex/Mumps.h"

int main() {
  std::puts(Mumps::ActiveKernelName());
}
