// What the header's inline code takes as given of the library, one fact a
// line: sizes, alignments and offsets of the types it reads, members
// included, and the sizes it answers inline. Built against two headers by
// one compiler, the lines of the older must all be among the newer's. Uses
// what each release's header has.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#if __cplusplus >= 202002L
#include <ranges>
#endif

// The members the inline code reads are private: their offsets are facts
// all the same. (The standard headers are in already, untouched by this.)
#define private public
#define protected public
#include <mumpsex/Mumps.h>
#if __has_include(<mumpsex/Utf8.h>)
#include <mumpsex/Utf8.h>
#endif
#undef private
#undef protected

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
  FACT(offsetof(PieceIndex, s_));
  FACT(offsetof(PieceIndex, width_));
  FACT(offsetof(PieceIndex, count_));
  FACT(offsetof(PieceIndex, inline_));
  FACT(offsetof(PieceIndex, more_));
#if MUMPS_VERSION >= 10200  // 1.1's were a std::vector's, laid out as these are
  FACT(offsetof(PieceIndex, more_end_));
  FACT(offsetof(PieceIndex, more_cap_));
#endif
  FACT(PieceIndex::kInline);
  FACT(offsetof(detail::PieceWalk, text_));
  FACT(offsetof(detail::PieceWalk, delim_));
  FACT(offsetof(detail::PieceWalk, size_));
  FACT(offsetof(detail::PieceWalk, delim_size_));
  FACT(offsetof(detail::PieceWalk, begin_));
  FACT(offsetof(detail::PieceWalk, end_));
  FACT(offsetof(detail::PieceWalk, base_));
  FACT(offsetof(detail::PieceWalk, scanned_));
  FACT(offsetof(detail::PieceWalk, mask_));
#if defined(MUMPS_CONTRACT)
  FACT(MUMPS_CONTRACT);
  FACT(sizeof(Utf8::PieceIndex));
  FACT(sizeof(Utf8::PieceRange));
  FACT(sizeof(Utf8::PieceRange::iterator));
  FACT(sizeof(Utf8::Translation));
  FACT(offsetof(Utf8::PieceRange::iterator, characters_));
  FACT(offsetof(Utf8::PieceRange::iterator, walk_));
  FACT(offsetof(Utf8::PieceRange::iterator, text_));
  FACT(offsetof(Utf8::PieceRange::iterator, delim_));
  FACT(offsetof(Utf8::PieceRange::iterator, begin_));
  FACT(offsetof(Utf8::PieceRange::iterator, end_));
  FACT(Utf8::PieceRange::iterator::kEnd == static_cast<std::size_t>(-1));
#endif
}
