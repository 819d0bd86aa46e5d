#include "Scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#define MUMPS_SSE2 1
#endif

namespace Mumps::detail {

namespace {
constexpr std::size_t npos = std::string_view::npos;
}

std::size_t CountByte(const char* p, std::size_t n, char c) {
  std::size_t total = 0;
  std::size_t i = 0;
#ifdef MUMPS_SSE2
  const __m128i needle = _mm_set1_epi8(c);
  const __m128i zero = _mm_setzero_si128();
  while (n - i >= 64) {
    // Byte lanes count to 255 at most, so fold them into 64-bit sums in rounds.
    const std::size_t blocks = std::min<std::size_t>((n - i) / 64, 255);
    __m128i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
    for (std::size_t b = 0; b < blocks; ++b, i += 64) {
      const auto* q = reinterpret_cast<const __m128i*>(p + i);
      a0 = _mm_sub_epi8(a0, _mm_cmpeq_epi8(_mm_loadu_si128(q), needle));
      a1 = _mm_sub_epi8(a1, _mm_cmpeq_epi8(_mm_loadu_si128(q + 1), needle));
      a2 = _mm_sub_epi8(a2, _mm_cmpeq_epi8(_mm_loadu_si128(q + 2), needle));
      a3 = _mm_sub_epi8(a3, _mm_cmpeq_epi8(_mm_loadu_si128(q + 3), needle));
    }
    const __m128i s = _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(a0, zero), _mm_sad_epu8(a1, zero)),
                                    _mm_add_epi64(_mm_sad_epu8(a2, zero), _mm_sad_epu8(a3, zero)));
    total += static_cast<std::size_t>(_mm_cvtsi128_si64(s)) +
             static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(s, s)));
  }
#endif
  for (; i < n; ++i) total += p[i] == c;
  return total;
}

std::size_t FindNthByte(const char* p, std::size_t n, char c, std::uint64_t k,
                        std::uint64_t* found) {
  if (k == 1) {
    if (const void* hit = std::memchr(p, c, n)) return static_cast<const char*>(hit) - p;
    return npos;
  }
  // Count whole chunks until the k-th lies inside one, then pin it down. Chunks
  // start small so that a near occurrence is not preceded by a long count.
  std::uint64_t seen = 0;
  std::size_t i = 0;
  std::size_t chunk = 256;
  while (n - i > chunk) {
    const std::size_t cnt = CountByte(p + i, chunk, c);
    if (seen + cnt >= k) break;
    seen += cnt;
    i += chunk;
    chunk = std::min<std::size_t>(chunk * 2, 16384);
  }
#ifdef MUMPS_SSE2
  const __m128i needle = _mm_set1_epi8(c);
  for (; n - i >= 16; i += 16) {
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), needle)));
    const unsigned hits = static_cast<unsigned>(std::popcount(mask));
    if (seen + hits >= k) {
      for (std::uint64_t skip = k - seen - 1; skip > 0; --skip) mask &= mask - 1;
      return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    seen += hits;
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == c && ++seen == k) return i;
  }
  *found += seen;
  return npos;
}

std::uint64_t Delimiters::Count() const {
  if (d_.empty()) return 0;
  if (d_.size() == 1) return CountByte(s_.data(), s_.size(), d_[0]);
  std::uint64_t count = 0;
  for (std::size_t at = s_.find(d_); at != npos; at = s_.find(d_, at + d_.size())) ++count;
  return count;
}

std::size_t Delimiters::Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
  if (d_.empty() || from >= s_.size()) return npos;
  if (d_.size() == 1) {
    const std::size_t at = FindNthByte(s_.data() + from, s_.size() - from, d_[0], k, found);
    return at == npos ? npos : from + at;
  }
  for (std::size_t at = s_.find(d_, from); at != npos; at = s_.find(d_, at + d_.size())) {
    if (--k == 0) return at;
    ++*found;
  }
  return npos;
}

}  // namespace Mumps::detail
