// The AVX-512 kernels (BW, VBMI and VBMI2): byte maps, the k-th
// delimiter and the search's front.
// Included by X86.cpp alone, inside its anonymous namespace, after the
// standard headers and the ones before it: the kernels of one table share
// a translation unit, so that calls from one to another stay inline.

// The AVX-512 maps, 64 bytes a block. VBMI looks a byte up in 128 entries
// with one instruction, so any table takes two lookups and a blend, where
// AVX2 needs sixteen lookups and fifteen blends; VBMI2's compress leaves
// deleted bytes out. Masked loads and stores take the tail, with no copy.
struct RangeAvx512 {
  __m512i low, count, shift;
  MUMPS_TARGET_AVX512 explicit RangeAvx512(const ByteMap& m)
      : low(_mm512_set1_epi8(static_cast<char>(m.low))),
        count(_mm512_set1_epi8(static_cast<char>(m.count))),
        shift(_mm512_set1_epi8(static_cast<char>(m.shift))) {}
  MUMPS_TARGET_AVX512 __m512i operator()(__m512i x) const {
    // Unsigned, modulo 256: a range that wraps past 0xFF is one compare too.
    const __mmask64 inside = _mm512_cmplt_epu8_mask(_mm512_sub_epi8(x, low), count);
    return _mm512_mask_add_epi8(x, inside, x, shift);
  }
};

struct FewAvx512 {
  __m512i from[ByteMap::kFewMax], to[ByteMap::kFewMax];
  int few;
  MUMPS_TARGET_AVX512 explicit FewAvx512(const ByteMap& m) : few(m.few) {
    for (int k = 0; k < ByteMap::kFewMax; ++k) {
      from[k] = _mm512_set1_epi8(static_cast<char>(m.few_from[k]));
      to[k] = _mm512_set1_epi8(static_cast<char>(m.few_to[k]));
    }
  }
  MUMPS_TARGET_AVX512 __m512i operator()(__m512i x) const {
    __m512i r = x;
    for (int k = 0; k < few; ++k)
      r = _mm512_mask_mov_epi8(r, _mm512_cmpeq_epi8_mask(x, from[k]), to[k]);
    return r;
  }
};

struct IdentityAvx512 {
  explicit IdentityAvx512(const ByteMap&) {}
  MUMPS_TARGET_AVX512 __m512i operator()(__m512i x) const { return x; }
};

// Each half of the table answers from bits 0 to 6; bit 7 picks the half.
struct GeneralAvx512 {
  __m512i rows[4];
  MUMPS_TARGET_AVX512 explicit GeneralAvx512(const ByteMap& m) {
    for (int q = 0; q < 4; ++q) rows[q] = _mm512_loadu_si512(m.table + 64 * q);
  }
  MUMPS_TARGET_AVX512 __m512i operator()(__m512i x) const {
    const __m512i low = _mm512_permutex2var_epi8(rows[0], x, rows[1]);
    const __m512i high = _mm512_permutex2var_epi8(rows[2], x, rows[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(x), low, high);
  }
};

// The first n bytes of a block, 0 < n < 64.
MUMPS_TARGET_AVX512 inline __mmask64 FirstBytes(std::size_t n) {
  return _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(n));
}

// The maps' traits, for generic/Maps.inl: masked loads and stores take the
// short end, with no copy, and compress packs what a deleting map keeps.
struct Avx512Maps {
  using V = __m512i;
  static constexpr std::size_t kWidth = 64;
  static constexpr bool kGeneral = true, kStreams = true, kMasked = true;
  using Range = RangeAvx512;
  using Few = FewAvx512;
  using General = GeneralAvx512;
  using Identity = IdentityAvx512;
  MUMPS_TARGET_AVX512 static V Load(const unsigned char* p) { return _mm512_loadu_si512(p); }
  MUMPS_TARGET_AVX512 static void Store(unsigned char* p, V v) { _mm512_storeu_si512(p, v); }
  MUMPS_TARGET_AVX512 static void Stream(unsigned char* p, V v) {
    _mm512_stream_si512(reinterpret_cast<__m512i*>(p), v);
  }
  static void Fence() { _mm_sfence(); }
  MUMPS_TARGET_AVX512 static V LoadPart(const unsigned char* p, std::size_t n) {
    return _mm512_maskz_loadu_epi8(FirstBytes(n), p);
  }
  MUMPS_TARGET_AVX512 static void StorePart(unsigned char* p, std::size_t n, V v) {
    _mm512_mask_storeu_epi8(p, FirstBytes(n), v);
  }
  MUMPS_TARGET_AVX512 static V Splat(unsigned char b) {
    return _mm512_set1_epi8(static_cast<char>(b));
  }
  // Each block is stored whole, past what it keeps: the store stays inside
  // the bytes already read.
  MUMPS_TARGET_AVX512 static unsigned char* Pack(V r, V sentinel, unsigned char* at) {
    const __mmask64 keep = _mm512_cmpneq_epi8_mask(r, sentinel);
    _mm512_storeu_si512(at, _mm512_maskz_compress_epi8(keep, r));
    return at + std::popcount(static_cast<std::uint64_t>(keep));
  }
  MUMPS_TARGET_AVX512 static unsigned char* PackPart(V r, V sentinel, std::size_t n,
                                                     unsigned char* at) {
    const __mmask64 keep = _mm512_mask_cmpneq_epi8_mask(FirstBytes(n), r, sentinel);
    const auto kept = static_cast<std::size_t>(std::popcount(static_cast<std::uint64_t>(keep)));
    if (kept != 0)
      _mm512_mask_storeu_epi8(at, FirstBytes(kept), _mm512_maskz_compress_epi8(keep, r));
    return at + kept;
  }
  MUMPS_TARGET_AVX512 static void Finish() { _mm256_zeroupper(); }
};

// The first 64 bytes of [p, p + n), n > 0, as bits where they equal the
// needle; past n, none.
MUMPS_TARGET_AVX512 inline std::uint64_t MaskUpTo64(const char* p, std::size_t n, __m512i needle) {
  const __mmask64 take = n >= 64 ? ~__mmask64{0} : FirstBytes(n);
  return _mm512_mask_cmpeq_epi8_mask(take, _mm512_maskz_loadu_epi8(take, p), needle);
}

// FindAvx2's front with a compare for 64 bytes and the last block masked:
// a needle that is absent, or rare, leaves most of the search to it.
MUMPS_TARGET_AVX512 std::size_t FindAvx512(const char* p, std::size_t size, const Needle& nd,
                                           std::size_t i) {
  const std::size_t last = size - nd.text.size();
  if (last + 1 < 32) return FindSse2(p, size, nd, i);
  const __m512i a = _mm512_set1_epi8(nd.text[nd.near]);
  const char* q = p + nd.near;
  // Up to a 64-byte boundary of the near byte's places by one masked
  // compare: loads that split cache lines cost twice the others.
  if (last - i + 1 >= 256) {
    const auto head = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(q + i) & 63);
    if (head != 0 && MaskUpTo64(q + i, head, a) != 0) {
      _mm256_zeroupper();
      return FindFromAvx2(p, size, nd, i);
    }
    i += head;
  }
  for (; last - i + 1 >= 128; i += 128) {
    if ((_mm512_cmpeq_epi8_mask(_mm512_loadu_si512(q + i), a) |
         _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(q + i + 64), a)) != 0) {
      _mm256_zeroupper();
      return FindFromAvx2(p, size, nd, i);
    }
  }
  if (i <= last) {
    const std::size_t rest = last - i + 1;
    if ((MaskUpTo64(q + i, rest, a) | (rest > 64 ? MaskUpTo64(q + i + 64, rest - 64, a) : 0)) !=
        0) {
      _mm256_zeroupper();
      return FindFromAvx2(p, size, nd, i);
    }
  }
  _mm256_zeroupper();
  return npos;
}

// The k-th from i on, seen counted before it: one compare a block, and the
// tail masked, not copied.
MUMPS_TARGET_AVX512 inline std::size_t NthMasksAvx512(const char* p, std::size_t n, char c,
                                                      std::uint64_t k, std::uint64_t* found,
                                                      std::size_t i, std::uint64_t seen) {
  const __m512i needle = _mm512_set1_epi8(c);
  for (; n - i >= 64; i += 64) {
    const std::uint64_t mask = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p + i), needle);
    const auto hits = static_cast<std::uint64_t>(std::popcount(mask));
    if (seen + hits >= k) {
      _mm256_zeroupper();
      return i + SelectBitPdep(mask, k - seen);
    }
    seen += hits;
  }
  const std::uint64_t mask = i < n ? MaskUpTo64(p + i, n - i, needle) : 0;
  _mm256_zeroupper();
  const auto hits = static_cast<std::uint64_t>(std::popcount(mask));
  if (seen + hits >= k) return i + SelectBitPdep(mask, k - seen);
  *found += seen + hits;
  return npos;
}

// Past a few KiB, chunks counted first. Out of line, so that shorter texts
// do not pay for its frame.
[[gnu::noinline]] MUMPS_TARGET_AVX512 std::size_t NthChunksAvx512(const char* p, std::size_t n,
                                                                  char c, std::uint64_t k,
                                                                  std::uint64_t* found) {
  std::uint64_t seen = 0;
  const std::size_t i = SkipChunks<CountAvx2>(p, n, c, k, &seen);
  return NthMasksAvx512(p, n, c, k, found, i, seen);
}

MUMPS_TARGET_AVX512 std::size_t NthAvx512(const char* p, std::size_t n, char c, std::uint64_t k,
                                          std::uint64_t* found) {
  if (n > 4096) return NthChunksAvx512(p, n, c, k, found);
  return NthMasksAvx512(p, n, c, k, found, 0, 0);
}

void MapAvx512(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out) {
  generic_avx512::MapShapes<Avx512Maps>(map, in, n, out);
}

std::size_t MapDeleteAvx512(const ByteMap& map, const unsigned char* in, std::size_t n,
                            unsigned char* out) {
  return generic_avx512::MapDeleteShapes<Avx512Maps>(map, in, n, out);
}
