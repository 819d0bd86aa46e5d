#include "Scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__) && defined(__x86_64__)
#include <immintrin.h>
#define MUMPS_SSE2 1
// AVX2 code is compiled for its own functions and chosen at run time.
#define MUMPS_AVX2 __attribute__((target("avx2")))
#endif

namespace Mumps::detail {

namespace {
constexpr std::size_t npos = std::string_view::npos;
}

namespace {

#ifdef MUMPS_SSE2
std::size_t CountSse2(const char* p, std::size_t n, char c) {
  std::size_t total = 0;
  std::size_t i = 0;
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
  for (; i < n; ++i) total += p[i] == c;
  return total;
}

MUMPS_AVX2 std::size_t CountAvx2(const char* p, std::size_t n, char c) {
  std::size_t total = 0;
  std::size_t i = 0;
  const __m256i needle = _mm256_set1_epi8(c);
  const __m256i zero = _mm256_setzero_si256();
  while (n - i >= 128) {
    const std::size_t blocks = std::min<std::size_t>((n - i) / 128, 255);
    __m256i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
    for (std::size_t b = 0; b < blocks; ++b, i += 128) {
      const auto* q = reinterpret_cast<const __m256i*>(p + i);
      a0 = _mm256_sub_epi8(a0, _mm256_cmpeq_epi8(_mm256_loadu_si256(q), needle));
      a1 = _mm256_sub_epi8(a1, _mm256_cmpeq_epi8(_mm256_loadu_si256(q + 1), needle));
      a2 = _mm256_sub_epi8(a2, _mm256_cmpeq_epi8(_mm256_loadu_si256(q + 2), needle));
      a3 = _mm256_sub_epi8(a3, _mm256_cmpeq_epi8(_mm256_loadu_si256(q + 3), needle));
    }
    const __m256i s =
        _mm256_add_epi64(_mm256_add_epi64(_mm256_sad_epu8(a0, zero), _mm256_sad_epu8(a1, zero)),
                         _mm256_add_epi64(_mm256_sad_epu8(a2, zero), _mm256_sad_epu8(a3, zero)));
    const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1));
    total += static_cast<std::size_t>(_mm_cvtsi128_si64(half)) +
             static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(half, half)));
  }
  // Leaving the upper halves dirty would slow every SSE instruction after.
  _mm256_zeroupper();
  return total + CountSse2(p + i, n - i, c);
}

// Starting places i to i + 15 (or 31) are tested at once: those where both
// the first and the last character of `sub` match are compared in full.
std::size_t FindSse2(const char* p, std::size_t size, std::string_view sub, std::size_t i) {
  const std::size_t n = sub.size();
  const __m128i first = _mm_set1_epi8(sub.front());
  const __m128i last = _mm_set1_epi8(sub.back());
  for (; size - i >= n - 1 + 16; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + n - 1));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
      if (std::memcmp(p + at + 1, sub.data() + 1, n - 2) == 0) return at;
    }
  }
  return std::string_view(p, size).find(sub, i);
}

MUMPS_AVX2 std::size_t FindAvx2(const char* p, std::size_t size, std::string_view sub,
                                std::size_t i) {
  const std::size_t n = sub.size();
  const __m256i first = _mm256_set1_epi8(sub.front());
  const __m256i last = _mm256_set1_epi8(sub.back());
  for (; size - i >= n - 1 + 32; i += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + n - 1));
    auto mask = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, last))));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
      if (std::memcmp(p + at + 1, sub.data() + 1, n - 2) == 0) {
        _mm256_zeroupper();
        return at;
      }
    }
  }
  _mm256_zeroupper();
  return FindSse2(p, size, sub, i);
}

struct Kernels {
  std::size_t (*count)(const char*, std::size_t, char);
  std::size_t (*find)(const char*, std::size_t, std::string_view, std::size_t);
};

const Kernels& Best() {
  static const Kernels kernels =
      __builtin_cpu_supports("avx2") ? Kernels{CountAvx2, FindAvx2} : Kernels{CountSse2, FindSse2};
  return kernels;
}
#endif

}  // namespace

std::size_t CountByte(const char* p, std::size_t n, char c) {
#ifdef MUMPS_SSE2
  return Best().count(p, n, c);
#else
  return static_cast<std::size_t>(std::count(p, p + n, c));
#endif
}

std::size_t FindText(std::string_view s, std::string_view sub, std::size_t from) {
  if (from > s.size() || s.size() - from < sub.size()) return npos;
  if (sub.size() == 1) {
    const void* hit = std::memchr(s.data() + from, sub[0], s.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s.data()) : npos;
  }
#ifdef MUMPS_SSE2
  return Best().find(s.data(), s.size(), sub, from);
#else
  return s.find(sub, from);
#endif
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
  for (std::size_t at = FindText(s_, d_, 0); at != npos; at = FindText(s_, d_, at + d_.size()))
    ++count;
  return count;
}

std::size_t Delimiters::Nth(std::size_t from, std::uint64_t k, std::uint64_t* found) const {
  if (d_.empty() || from >= s_.size()) return npos;
  if (d_.size() == 1) {
    const std::size_t at = FindNthByte(s_.data() + from, s_.size() - from, d_[0], k, found);
    return at == npos ? npos : from + at;
  }
  for (std::size_t at = FindText(s_, d_, from); at != npos; at = FindText(s_, d_, at + d_.size())) {
    if (--k == 0) return at;
    ++*found;
  }
  return npos;
}

}  // namespace Mumps::detail
