// The kernel tables, one for each instruction set. Private to Scan*.cpp.
#ifndef MUMPS_SCANKERNELS_H
#define MUMPS_SCANKERNELS_H

#include "Scan.h"

#if defined(__x86_64__) && defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define MUMPS_X86 1
#endif

namespace Mumps::detail {

extern const Kernels kScalarKernels;
extern const Kernels kResolving;
#ifdef MUMPS_X86
extern const Kernels kSse2Kernels;
extern const Kernels kAvx2Kernels;
#endif

}  // namespace Mumps::detail

#endif  // MUMPS_SCANKERNELS_H
