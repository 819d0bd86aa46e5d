// The x86-64 kernels: SSE2, AVX2 (with and without BMI2's PDEP) and
// AVX-512, each in a fragment of its own (.inl) and all in this translation
// unit, over the generic layer (../generic/) compiled for each.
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
#include <string_view>
#include <utility>

#include "../Characters.h"
#include "../Pack.h"

namespace Mumps::detail {

namespace {

// The generic layer, compiled once for each target in a namespace of its
// own, as simdutf compiles its generic code.
namespace generic_sse2 {
#define MUMPS_GENERIC_TARGET
#include "../generic/Maps.inl"
#include "../generic/Texts.inl"
#undef MUMPS_GENERIC_TARGET
}  // namespace generic_sse2
namespace generic_avx2 {
#define MUMPS_GENERIC_TARGET MUMPS_TARGET_AVX2
#include "../generic/Maps.inl"
#include "../generic/Texts.inl"
#include "../generic/Utf8.inl"
#undef MUMPS_GENERIC_TARGET
}  // namespace generic_avx2
namespace generic_avx512 {
#define MUMPS_GENERIC_TARGET MUMPS_TARGET_AVX512
#include "../generic/Maps.inl"
#include "../generic/Texts.inl"
#include "../generic/Utf8.inl"
#undef MUMPS_GENERIC_TARGET
}  // namespace generic_avx512

#include "Sse2.inl"

#include "Avx2.inl"

#include "Avx512.inl"

#include "Utf8Avx2.inl"

#include "Utf8Avx512.inl"

#include "TextsX86.inl"

}  // namespace

// Short texts take the SSE2 search in the AVX2 table too: it needs no
// set-up and no vzeroupper. SSE2 has no byte lookup for the UTF-8 checks
// and the byte sets, which go byte by byte there.
const Kernels kSse2Kernels = {.count = CountSse2,
                              .find = FindSse2,
                              .find_short = FindSse2,
                              .nth = NthSse2,
                              .count_text = CountTextSse2,
                              .nth_text = NthTextSse2,
                              .mask64 = Mask64Sse2,
                              .map = MapSse2,
                              .map_delete = MapDeleteSse2,
                              .utf8_count = utf8::CountWalked,
                              .utf8_skip = utf8::SkipWalked,
                              .utf8_map = Utf8MapScalar};
const Kernels kAvx2Kernels = {.count = CountAvx2,
                              .find = FindAvx2,
                              .find_short = FindSse2,
                              .nth = NthAvx2<SelectBit>,
                              .count_text = CountTextAvx2,
                              .nth_text = NthTextAvx2<SelectBit>,
                              .mask64 = Mask64Avx2,
                              .map = MapAvx2,
                              .map_delete = MapDeleteAvx2,
                              .utf8_count = Utf8CountAvx2<SelectBit>,
                              .utf8_skip = Utf8SkipAvx2<SelectBit>,
                              .utf8_map = Utf8MapAvx2};
const Kernels kAvx2Bmi2Kernels = {.count = CountAvx2,
                                  .find = FindAvx2,
                                  .find_short = FindSse2,
                                  .nth = NthAvx2<SelectBitPdep>,
                                  .count_text = CountTextAvx2,
                                  .nth_text = NthTextAvx2<SelectBitPdep>,
                                  .mask64 = Mask64Avx2,
                                  .map = MapAvx2,
                                  .map_delete = MapDeleteAvx2,
                                  .utf8_count = Utf8CountAvx2<SelectBitPdep>,
                                  .utf8_skip = Utf8SkipAvx2<SelectBitPdep>,
                                  .utf8_map = Utf8MapAvx2};
// The count stays at AVX2, and so does the search once candidates turn up:
// a count with AVX-512 ran no faster. The k-th delimiter and the search's
// pass over blocks without its rarest byte gain a compare a block; the
// maps, far more; the UTF-8 checks take whole blocks.
const Kernels kAvx512Kernels = {.count = CountAvx2,
                                .find = FindAvx512,
                                .find_short = FindSse2,
                                .nth = NthAvx512,
                                .count_text = CountTextAvx512,
                                .nth_text = NthTextAvx512,
                                .mask64 = Mask64Avx2,
                                .map = MapAvx512,
                                .map_delete = MapDeleteAvx512,
                                .utf8_count = Utf8CountAvx512,
                                .utf8_skip = Utf8SkipAvx512,
                                .utf8_map = Utf8MapAvx512};

}  // namespace Mumps::detail

#endif  // MUMPS_X86
