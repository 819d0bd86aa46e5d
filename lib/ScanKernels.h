// The kernel tables, one for each instruction set. Private to Scan*.cpp.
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
// Bit i set when p[i] == c, for the 64 bytes at p, in SSE2, which every
// x86-64 processor has: inline, for the piece walk, which takes one window
// at a time and would otherwise pay a call for each.
inline std::uint64_t Mask64Inline(const char* p, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  auto bits = [&](int at) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
    return static_cast<std::uint64_t>(
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, needle))));
  };
  return bits(0) | bits(16) << 16 | bits(32) << 32 | bits(48) << 48;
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
