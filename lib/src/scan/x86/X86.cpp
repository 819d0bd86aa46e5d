// The x86-64 kernels: SSE2, AVX2 (with and without BMI2's PDEP) and
// AVX-512, each in a file of its own and all in this translation unit.
// Wide code is compiled for its own functions and chosen at run time
// (Dispatch.cpp), so the library runs on any x86-64 processor.
#include "../Kernels.h"

#ifdef MUMPS_X86

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "../Pack.h"

namespace Mumps::detail {

namespace {

#include "Sse2.h"

#include "Avx2.h"

#include "Avx512.h"

}  // namespace

// Short texts take the SSE2 search in the AVX2 table too: it needs no
// set-up and no vzeroupper.
const Kernels kSse2Kernels = {CountSse2,  FindSse2, FindSse2,     NthSse2,
                              Mask64Sse2, MapSse2,  MapDeleteSse2};
const Kernels kAvx2Kernels = {CountAvx2,  FindAvx2, FindSse2,     NthAvx2<SelectBit>,
                              Mask64Avx2, MapAvx2,  MapDeleteAvx2};
const Kernels kAvx2Bmi2Kernels = {CountAvx2,  FindAvx2, FindSse2,     NthAvx2<SelectBitPdep>,
                                  Mask64Avx2, MapAvx2,  MapDeleteAvx2};
// The count stays at AVX2, and so does the search once candidates turn up:
// a count with AVX-512 ran no faster. The k-th delimiter and the search's
// pass over blocks without its rarest byte gain a compare a block; the
// maps, far more.
const Kernels kAvx512Kernels = {CountAvx2,  FindAvx512, FindSse2,       NthAvx512,
                                Mask64Avx2, MapAvx512,  MapDeleteAvx512};

}  // namespace Mumps::detail

#endif  // MUMPS_X86
