// The kernel tables, one for each instruction set, and the SSE2 mask the
// piece walk inlines. Private to the library.
#ifndef MUMPS_SCANKERNELS_H
#define MUMPS_SCANKERNELS_H

#include "Scan.h"

#if defined(__x86_64__) && defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define MUMPS_X86 1
#endif

#ifdef MUMPS_X86
#include <emmintrin.h>
#endif

namespace Mumps::detail {

#ifdef MUMPS_X86
// Bit i set when p[i] equals the needle's byte, for the 16 bytes at p.
inline unsigned EqMask16(const char* p, __m128i needle) {
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), needle)));
}

// Bit i set when p[i] == c, for the 64 bytes at p, in SSE2, which every
// x86-64 processor has: inline, for the piece walk, which takes one window
// at a time and would otherwise pay a call for each.
inline std::uint64_t Mask64Inline(const char* p, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  return std::uint64_t{EqMask16(p, needle)} | std::uint64_t{EqMask16(p + 16, needle)} << 16 |
         std::uint64_t{EqMask16(p + 32, needle)} << 32 |
         std::uint64_t{EqMask16(p + 48, needle)} << 48;
}
#endif

extern const Kernels kScalarKernels;
extern const Kernels kResolving;
#ifdef MUMPS_X86
extern const Kernels kSse2Kernels;
extern const Kernels kAvx2Kernels;
#endif

}  // namespace Mumps::detail

#endif  // MUMPS_SCANKERNELS_H
