// The kernel tables, one for each instruction set. Private to the library;
// the SSE2 compares they share with the piece walk (EqMask16, Window64) are
// in the public header.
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

extern const Kernels kScalarKernels;
extern const Kernels kResolving;
#ifdef MUMPS_X86
extern const Kernels kSse2Kernels;
extern const Kernels kAvx2Kernels;
extern const Kernels kAvx2Bmi2Kernels;
extern const Kernels kAvx512Kernels;
#endif

}  // namespace Mumps::detail

#endif  // MUMPS_SCANKERNELS_H
