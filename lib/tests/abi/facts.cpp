// What the header's inline code takes as given of the library, one fact a
// line: sizes, alignments and offsets of the types it reads, and the sizes
// it answers inline. Built against two headers by one compiler, the lines
// of the older must all be among the newer's. Uses what release 1.1 had.
#include <mumpsex/Mumps.h>
#include <cstddef>
#include <cstdio>
#if __has_include(<mumpsex/Utf8.h>)
#include <mumpsex/Utf8.h>
#endif

#define FACT(what) std::printf("%s %zu\n", #what, static_cast<std::size_t>(what))

int main() {
  using namespace Mumps;
  FACT(sizeof(PieceIndex));
  FACT(alignof(PieceIndex));
  FACT(sizeof(PieceRange));
  FACT(sizeof(PieceRange::iterator));
  FACT(alignof(PieceRange::iterator));
  FACT(sizeof(detail::PieceWalk));
  FACT(sizeof(Translation));
  FACT(alignof(Translation));
  FACT(sizeof(abi::Found));
  FACT(offsetof(abi::Found, at));
  FACT(offsetof(abi::Found, base));
  FACT(offsetof(abi::Found, scanned));
  FACT(offsetof(abi::Found, mask));
  FACT(detail::kRecord);
  FACT(detail::kShortFind);
  FACT(MaxTextLength);
#if defined(MUMPS_CONTRACT)
  FACT(MUMPS_CONTRACT);
  FACT(sizeof(Utf8::PieceIndex));
  FACT(sizeof(Utf8::PieceRange));
  FACT(sizeof(Utf8::PieceRange::iterator));
  FACT(sizeof(Utf8::Translation));
#endif
}
