// The SSE2 kernels, and the parts of them that the wider ones build on.
// Included by X86.cpp alone, inside its anonymous namespace, after the
// standard headers and the ones before it: the kernels of one table share
// a translation unit, so that calls from one to another stay inline.

// Bits set in a 16-bit mask, inline: without POPCNT, which SSE2 processors
// may lack, std::popcount is a call.
inline unsigned Bits16(unsigned m) {
  m -= (m >> 1) & 0x5555u;
  m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
  m = (m + (m >> 4)) & 0x0F0Fu;
  return (m + (m >> 8)) & 0x1Fu;
}

// The same for a 64-bit mask.
inline unsigned Bits64(std::uint64_t m) {
  m -= (m >> 1) & 0x5555555555555555u;
  m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<unsigned>((m * 0x0101010101010101u) >> 56);
}

// A window onto 16 clear bytes then 16 set ones: the 16 bytes at
// kLastBytes + k have their last k set.
alignas(16) constexpr unsigned char kLastBytes[32] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Counts bytes [i, n) of p in blocks of 16, fewer than 255 of them, in byte
// lanes summed once at the end (no popcount, which SSE2 processors may
// lack); the last block reaches back over counted bytes, so p must hold at
// least 16.
inline std::size_t CountFrom(const char* p, std::size_t i, std::size_t n, __m128i needle) {
  __m128i lanes = _mm_setzero_si128();
  for (; n - i >= 16; i += 16) {
    lanes = _mm_sub_epi8(
        lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), needle));
  }
  if (i < n) {
    const __m128i last =
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 16)), needle);
    const __m128i fresh = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kLastBytes + (n - i)));
    lanes = _mm_sub_epi8(lanes, _mm_and_si128(last, fresh));
  }
  const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
  return static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
         static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

std::size_t CountShortSse2(const char* p, std::size_t n, char c) {
  if (n < 16) {
    std::size_t total = 0;
    for (std::size_t i = 0; i < n; ++i) total += p[i] == c;
    return total;
  }
  return CountFrom(p, 0, n, _mm_set1_epi8(c));
}

std::size_t CountSse2(const char* p, std::size_t n, char c) {
  if (n < 64) return CountShortSse2(p, n, c);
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
  return total + CountFrom(p, i, n, needle);
}

// Starting places i to i + 15 whose two filter bytes match.
inline unsigned FilterSse2(const char* p, std::size_t i, const Needle& nd, __m128i a, __m128i b) {
  const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + nd.near));
  const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + nd.far));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(y, b))));
}

inline bool Confirm(const char* p, std::size_t at, const Needle& nd) {
  return std::memcmp(p + at, nd.text.data(), nd.text.size()) == 0;
}

std::size_t FindSse2(const char* p, std::size_t size, const Needle& nd, std::size_t i) {
  const std::size_t last = size - nd.text.size();
  if (last - i + 1 < 16) {
    // Too few starting places for one block unless it can reach back.
    if (last + 1 < 16) return kScalarKernels.find(p, size, nd, i);
  }
  const __m128i a = _mm_set1_epi8(nd.text[nd.near]);
  const __m128i b = _mm_set1_epi8(nd.text[nd.far]);
  for (; last - i + 1 >= 16; i += 16) {
    for (unsigned mask = FilterSse2(p, i, nd, a, b); mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
      if (Confirm(p, at, nd)) return at;
    }
  }
  if (i > last) return npos;
  // The last block ends at the last starting place; the places before i in
  // it were ruled out already.
  const std::size_t j = last - 15;
  unsigned mask = FilterSse2(p, j, nd, a, b) >> (i - j) << (i - j);
  for (; mask != 0; mask &= mask - 1) {
    const std::size_t at = j + static_cast<std::size_t>(std::countr_zero(mask));
    if (Confirm(p, at, nd)) return at;
  }
  return npos;
}

// The k-th c in a text of 16 to 64 bytes: one mask of them all, its lowest
// bits cleared one by one, at most 64.
inline std::size_t NthShort(const char* p, std::size_t n, char c, std::uint64_t k,
                            std::uint64_t* found) {
  std::uint64_t mask = Mask16To64(p, n, c);
  std::uint64_t seen = 0;
  for (; seen + 1 < k && mask != 0; ++seen) mask &= mask - 1;
  if (mask != 0) return static_cast<std::size_t>(std::countr_zero(mask));
  *found += seen;
  return npos;
}

// The k-th c from byte i on, `seen` of them being before i: 16 bytes at a
// time, then one by one.
inline std::size_t NthFrom(const char* p, std::size_t n, char c, std::uint64_t k, std::size_t i,
                           std::uint64_t seen, std::uint64_t* found) {
  const __m128i needle = _mm_set1_epi8(c);
  for (; n - i >= 16; i += 16) {
    unsigned mask = EqMask16(p + i, needle);
    const unsigned hits = Bits16(mask);
    if (seen + hits >= k) {
      for (std::uint64_t skip = k - seen - 1; skip > 0; --skip) mask &= mask - 1;
      return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
    seen += hits;
  }
  for (; i < n; ++i) {
    if (p[i] == c && ++seen == k) return i;
  }
  *found += seen;
  return npos;
}

// Counts whole chunks of the text while the k-th c lies past them; returns
// where the chunk that holds it begins, with *seen the c before it. Chunks
// start small so that a near occurrence is not preceded by a long count.
template <std::size_t (*Count)(const char*, std::size_t, char)>
inline std::size_t SkipChunks(const char* p, std::size_t n, char c, std::uint64_t k,
                              std::uint64_t* seen) {
  std::size_t i = 0;
  for (std::size_t chunk = 256; n - i > chunk;
       i += chunk, chunk = std::min<std::size_t>(chunk * 2, 16384)) {
    const std::size_t cnt = Count(p + i, chunk, c);
    if (*seen + cnt >= k) break;
    *seen += cnt;
  }
  return i;
}

// Skips whole chunks, then pins the k-th down in the chunk that holds it.
std::size_t NthSse2(const char* p, std::size_t n, char c, std::uint64_t k, std::uint64_t* found) {
  if (n >= 16 && n <= 64) return NthShort(p, n, c, k, found);
  std::uint64_t seen = 0;
  std::size_t i = SkipChunks<CountSse2>(p, n, c, k, &seen);
  // The chunk that holds it, 64 bytes at a time, then the 16 that do.
  for (; n - i >= 64; i += 64) {
    std::uint64_t mask = Window64(p + i, c);
    const unsigned hits = Bits64(mask);
    if (seen + hits >= k) {
      for (; seen + Bits16(mask & 0xFFFF) < k; mask >>= 16, i += 16) seen += Bits16(mask & 0xFFFF);
      break;
    }
    seen += hits;
  }
  return NthFrom(p, n, c, k, i, seen, found);
}

std::uint64_t Mask64Sse2(const char* p, char c) {
  return Window64(p, c);
}

// A Range map's test in one signed compare: adding `bias` moves the run to
// the lowest signed values, -128 up to just below `limit`.
struct RangeBounds {
  char bias, limit;
  explicit RangeBounds(const ByteMap& m)
      : bias(static_cast<char>(0x80 - m.low)), limit(static_cast<char>(m.count - 128)) {}
};

struct RangeSse2 {
  __m128i bias, limit, shift;
  explicit RangeSse2(const ByteMap& m) {
    const RangeBounds bounds(m);
    bias = _mm_set1_epi8(bounds.bias);
    limit = _mm_set1_epi8(bounds.limit);
    shift = _mm_set1_epi8(static_cast<char>(m.shift));
  }
  __m128i operator()(__m128i x) const {
    const __m128i inside = _mm_cmpgt_epi8(limit, _mm_add_epi8(x, bias));
    return _mm_add_epi8(x, _mm_and_si128(inside, shift));
  }
};

struct FewSse2 {
  __m128i from[ByteMap::kFewMax], to[ByteMap::kFewMax];
  int few;
  explicit FewSse2(const ByteMap& m) : few(m.few) {
    for (int k = 0; k < ByteMap::kFewMax; ++k) {
      from[k] = _mm_set1_epi8(static_cast<char>(m.few_from[k]));
      to[k] = _mm_set1_epi8(static_cast<char>(m.few_to[k]));
    }
  }
  __m128i operator()(__m128i x) const {
    __m128i r = x;
    for (int k = 0; k < few; ++k) {
      const __m128i eq = _mm_cmpeq_epi8(x, from[k]);
      r = _mm_or_si128(_mm_and_si128(eq, to[k]), _mm_andnot_si128(eq, r));
    }
    return r;
  }
};

// The maps' traits, for generic/Maps.inl. A 256-entry lookup needs pshufb,
// which SSE2 lacks: the General shape and deleting maps take the plain
// kernels.
struct Sse2Maps {
  using V = __m128i;
  static constexpr std::size_t kWidth = 16;
  static constexpr bool kGeneral = false, kStreams = false, kMasked = false;
  using Range = RangeSse2;
  using Few = FewSse2;
  using General = void;
  using Identity = void;
  static V Load(const unsigned char* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void Store(unsigned char* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static void Stream(unsigned char*, V) {}
  static void Fence() {}
  static V Splat(unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); }
  static unsigned char* Pack(V, V, unsigned char* at) { return at; }
  static void Finish() {}
};

void MapSse2(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out) {
  generic_sse2::MapShapes<Sse2Maps>(map, in, n, out);
}

std::size_t MapDeleteSse2(const ByteMap& map, const unsigned char* in, std::size_t n,
                          unsigned char* out) {
  return generic_sse2::MapDeleteShapes<Sse2Maps>(map, in, n, out);
}
