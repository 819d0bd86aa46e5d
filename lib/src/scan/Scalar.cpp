// The kernels in plain C++: the path on processors without SIMD kernels,
// and the reference the SIMD kernels are tested against.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "Characters.h"
#include "Kernels.h"

namespace Mumps::detail {

namespace {

std::size_t CountScalar(const char* p, std::size_t n, char c) {
  return static_cast<std::size_t>(std::count(p, p + n, c));
}

// Needs size to be at least the needle's length, or last wraps round; a one-byte needle works too,
// with near and far both 0.
std::size_t FindScalar(const char* p, std::size_t size, const Needle& needle, std::size_t from) {
  const std::string_view sub = needle.text;
  const std::size_t last = size - sub.size();  // last starting place
  const char a = sub[needle.near], b = sub[needle.far];
  for (std::size_t i = from; i <= last;) {
    // Only bytes that can be the near byte of a fitting start are scanned: with size 10, a needle
    // of 3 and near 2, the first call covers bytes 2 to 9.
    const void* hit = std::memchr(p + i + needle.near, a, last - i + 1);
    if (hit == nullptr) return npos;
    i = static_cast<std::size_t>(static_cast<const char*>(hit) - p) - needle.near;
    if (p[i + needle.far] == b && std::memcmp(p + i, sub.data(), sub.size()) == 0) return i;
    ++i;
  }
  return npos;
}

std::size_t NthScalar(const char* p, std::size_t n, char c, std::uint64_t k, std::uint64_t* found) {
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // A hit returns before *found is touched; only a failed search adds its count there.
    if (p[i] == c && ++seen == k) return i;
  }
  *found += seen;
  return npos;
}

std::uint64_t Mask64Scalar(const char* p, char c) {
  std::uint64_t mask = 0;
  // Widened before the shift, since i reaches 63.
  for (int i = 0; i < 64; ++i) mask |= static_cast<std::uint64_t>(p[i] == c) << i;
  return mask;
}

void MapScalar(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out) {
  if (map.shape == ByteMap::Shape::Range) {
    // A range may come without its table.
    for (std::size_t i = 0; i < n; ++i) {
      // Bytes below low wrap to large values, so one compare tests both ends: with low 65 and
      // count 26, 64 gives 255 (outside) and 90 gives 25 (inside).
      const bool inside = static_cast<unsigned char>(in[i] - map.low) < map.count;
      out[i] = static_cast<unsigned char>(in[i] + (inside ? map.shift : 0));
    }
    return;
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = map.table[in[i]];
}

std::size_t MapDeleteScalar(const ByteMap& map, const unsigned char* in, std::size_t n,
                            unsigned char* out) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char to = map.table[in[i]];
    // Stored even when deleted; kept then stays put and the next byte overwrites it. As kept never
    // passes i, out may be the same buffer as in.
    out[kept] = to;
    kept += to != map.sentinel;
  }
  return kept;
}

}  // namespace

namespace {
// The byte sets, a byte at a time.
struct Utf8Scalar {
  struct SetTables {
    const ByteSet& set;
    explicit SetTables(const ByteSet& s) : set(s) {}
  };
  static std::uint64_t InSet64(const char* p, const SetTables& tables) {
    std::uint64_t m = 0;
    for (int i = 0; i < 64; ++i)
      m |= std::uint64_t{tables.set.Has(static_cast<unsigned char>(p[i]))} << i;
    return m;
  }
  static void Finish() {}
};

#define MUMPS_GENERIC_TARGET
#include "generic/Texts.inl"
#include "generic/Utf8.inl"
#undef MUMPS_GENERIC_TARGET

// Occurrences of a delimiter by the plain walk from one to the next.
std::size_t CountTextScalar(const char* p, std::size_t n, std::string_view d) {
  std::uint64_t count = 0;
  WalkOccurrences(p, n, d, 0, ~std::uint64_t{0}, &count);
  return static_cast<std::size_t>(count);
}

std::size_t NthTextScalar(const char* p, std::size_t n, std::string_view d, std::uint64_t k,
                          std::uint64_t* found) {
  std::uint64_t seen = 0;
  const std::size_t at = WalkOccurrences(p, n, d, 0, k, &seen);
  if (at == npos) *found += seen;
  return at;
}
}  // namespace

std::size_t Utf8MapScalar(const CharMap& map, const char* in, std::size_t n, char* out) {
  return Utf8MapWith<Utf8Scalar>(map, in, n, out);
}

const Kernels kScalarKernels = {.count = CountScalar,
                                .find = FindScalar,
                                .find_short = FindScalar,
                                .nth = NthScalar,
                                .count_text = CountTextScalar,
                                .nth_text = NthTextScalar,
                                .mask64 = Mask64Scalar,
                                .map = MapScalar,
                                .map_delete = MapDeleteScalar,
                                .utf8_count = utf8::CountWalked,
                                .utf8_skip = utf8::SkipWalked,
                                .utf8_map = Utf8MapScalar};

}  // namespace Mumps::detail
