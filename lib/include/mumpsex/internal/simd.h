// Internal to <mumpsex/Mumps.h>: do not include this file directly, and do
// not use what it declares; it changes without notice.
//
// What the header's inline code and the library share below the interface:
// short copies and fills, whether a text lies in a string's storage, the
// lowest set bit of a mask on every compiler, and, where the target is
// sure to have SSE2, the 16- and 64-byte compares that find a delimiter.
#ifndef MUMPSEX_INTERNAL_SIMD_H
#define MUMPSEX_INTERNAL_SIMD_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#ifdef MUMPSEX_INTERNAL_SSE2
#error "MUMPSEX_INTERNAL_SSE2 belongs to <mumpsex/Mumps.h>, which sets it: do not define it"
#endif
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define MUMPSEX_INTERNAL_SSE2 1
#endif
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace Mumps::detail {

// The place of the lowest set bit of m, which is not 0.
// Short copies and fills of n <= 64 bytes as a few overlapping moves of
// fixed size, which compilers keep in registers, where a call to the C
// library costs more than the bytes; d and s do not overlap.
template <std::size_t W>
inline void Move(char* d, const char* s) {
  unsigned char v[W];
  std::memcpy(v, s, W);
  std::memcpy(d, v, W);
}

inline void CopyShort(char* d, const char* s, std::size_t n) {
  if (n >= 32) {
    Move<16>(d, s);
    Move<16>(d + 16, s + 16);
    Move<16>(d + n - 32, s + n - 32);
    Move<16>(d + n - 16, s + n - 16);
  } else if (n >= 16) {
    Move<16>(d, s);
    Move<16>(d + n - 16, s + n - 16);
  } else if (n >= 8) {
    Move<8>(d, s);
    Move<8>(d + n - 8, s + n - 8);
  } else if (n >= 4) {
    Move<4>(d, s);
    Move<4>(d + n - 4, s + n - 4);
  } else if (n > 0) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

inline void FillShort(char* d, char c, std::size_t n) {
  char v[32];
  std::memset(v, c, sizeof v);
  CopyShort(d, v, n <= 32 ? n : 32);
  if (n > 32) CopyShort(d + 32, v, n - 32);
}

// Whether S lies in Out's storage, so that writing Out first would lose it.
inline bool Within(const std::string& Out, std::string_view S) {
  const auto out = reinterpret_cast<std::uintptr_t>(Out.data());
  const auto in = reinterpret_cast<std::uintptr_t>(S.data());
  return in >= out && in <= out + Out.capacity();
}

inline unsigned LowestSetBit(std::uint64_t m) {
#if defined(__GNUC__) || defined(__clang__)
  return static_cast<unsigned>(__builtin_ctzll(m));
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_ARM64))
  unsigned long at = 0;
  _BitScanForward64(&at, m);
  return static_cast<unsigned>(at);
#else
  unsigned at = 0;
  while ((m >> at & 1) == 0) ++at;
  return at;
#endif
}

#ifdef MUMPSEX_INTERNAL_SSE2
// Bit i set when p[i] equals the needle's byte, for the 16 bytes at p.
inline unsigned EqMask16(const char* p, __m128i needle) {
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), needle)));
}

// Bit i set when p[i] == c, for the 64 bytes at p.
inline std::uint64_t Window64(const char* p, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  return std::uint64_t{EqMask16(p, needle)} | std::uint64_t{EqMask16(p + 16, needle)} << 16 |
         std::uint64_t{EqMask16(p + 32, needle)} << 32 |
         std::uint64_t{EqMask16(p + 48, needle)} << 48;
}

// Bit i set when p[i] == c, for a text of 16 to 64 bytes: 16 at a time, the
// last 16 reaching back over bytes already masked.
inline std::uint64_t Mask16To64(const char* p, std::size_t n, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  std::uint64_t mask = 0;
  std::size_t i = 0;
  for (; n - i >= 16; i += 16) mask |= std::uint64_t{EqMask16(p + i, needle)} << i;
  if (i < n) mask |= std::uint64_t{EqMask16(p + n - 16, needle) >> (16 - (n - i))} << i;
  return mask;
}
#endif

}  // namespace Mumps::detail

#endif  // MUMPSEX_INTERNAL_SIMD_H
