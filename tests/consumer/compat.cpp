// Code written for release 1.0 included the header by its own name.
#include <Mumps.h>

bool OldIncludeWorks() {
  return Mumps::PieceCount("A^B", "^") == 2;
}
