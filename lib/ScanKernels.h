// The kernel tables, one for each instruction set, and the SSE2 compare
// they share. Private to the library; the 64-byte window the piece walk
// inlines, Window64, is in the public header.
#ifndef MUMPS_SCANKERNELS_H
#define MUMPS_SCANKERNELS_H

#include "Mumps.h"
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
#endif

extern const Kernels kScalarKernels;
extern const Kernels kResolving;
#ifdef MUMPS_X86
extern const Kernels kSse2Kernels;
extern const Kernels kAvx2Kernels;
extern const Kernels kAvx2Bmi2Kernels;
#endif

}  // namespace Mumps::detail

#endif  // MUMPS_SCANKERNELS_H
