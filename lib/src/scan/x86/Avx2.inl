// The AVX2 kernels, with PDEP to pick the k-th bit where it is fast.
// Included by X86.cpp alone, inside its anonymous namespace, after the
// standard headers and the ones before it: the kernels of one table share
// a translation unit, so that calls from one to another stay inline.

// Place of the r-th set bit of m, r from 1 to m's count: halves, quarters
// and eighths chosen by counts, without a branch on the data, whose
// mispredictions would cost more than the steps.
MUMPS_TARGET_AVX2 inline unsigned SelectBit(std::uint64_t m, std::uint64_t r) {
  unsigned place = 0;
#pragma GCC unroll 3
  for (unsigned width = 32; width >= 8; width /= 2) {
    const auto low =
        static_cast<std::uint64_t>(std::popcount(m & ((std::uint64_t{1} << width) - 1)));
    // All ones when the bit lies above: masks, which the compiler keeps
    // free of branches where it would turn choices into them.
    const std::uint64_t up = std::uint64_t{0} - static_cast<std::uint64_t>(r > low);
    r -= low & up;
    m >>= width & up;
    place += width & static_cast<unsigned>(up);
  }
  return place + static_cast<unsigned>(kPack[m & 0xFF] >> (8 * (r - 1)) & 0xFF);
}

MUMPS_TARGET_AVX2 std::size_t CountAvx2(const char* p, std::size_t n, char c) {
  if (n < 128) return CountShortSse2(p, n, c);
  const __m256i needle = _mm256_set1_epi8(c);
  const __m256i zero = _mm256_setzero_si256();
  // Up to the first 32-byte boundary by one masked compare: loads that
  // split cache lines cost half as much again as the aligned ones.
  std::size_t i = (32 - (reinterpret_cast<std::uintptr_t>(p) & 31)) & 31;
  std::size_t total = static_cast<std::size_t>(
      std::popcount(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), needle))) &
                    ((std::uint32_t{1} << i) - 1)));
  while (n - i >= 128) {
    const std::size_t blocks = std::min<std::size_t>((n - i) / 128, 255);
    __m256i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
    for (std::size_t b = 0; b < blocks; ++b, i += 128) {
      const auto* q = reinterpret_cast<const __m256i*>(p + i);
      a0 = _mm256_sub_epi8(a0, _mm256_cmpeq_epi8(_mm256_load_si256(q), needle));
      a1 = _mm256_sub_epi8(a1, _mm256_cmpeq_epi8(_mm256_load_si256(q + 1), needle));
      a2 = _mm256_sub_epi8(a2, _mm256_cmpeq_epi8(_mm256_load_si256(q + 2), needle));
      a3 = _mm256_sub_epi8(a3, _mm256_cmpeq_epi8(_mm256_load_si256(q + 3), needle));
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
  return i == n ? total : total + CountFrom(p, i, n, _mm_set1_epi8(c));
}

// Bit i set when q[i] is the needle's byte, for the 64 bytes at q.
MUMPS_TARGET_AVX2 inline std::uint64_t EqMask64(const char* q, __m256i needle) {
  const auto* v = reinterpret_cast<const __m256i*>(q);
  return static_cast<std::uint32_t>(
             _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(v), needle))) |
         std::uint64_t{static_cast<std::uint32_t>(
             _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(v + 1), needle)))}
             << 32;
}

// SelectBit in one instruction, for processors whose PDEP takes a cycle or
// a few.
MUMPS_TARGET_AVX2_BMI2 inline unsigned SelectBitPdep(std::uint64_t m, std::uint64_t r) {
  return static_cast<unsigned>(_tzcnt_u64(_pdep_u64(std::uint64_t{1} << (r - 1), m)));
}

// NthSse2 with 64-byte masks counted by POPCNT, which make a text of a few
// KiB cheaper to mask straight through than to count in chunks first. Out
// of line, so that short texts do not pay for its frame.
template <unsigned (*Select)(std::uint64_t, std::uint64_t)>
[[gnu::noinline]] MUMPS_TARGET_AVX2 std::size_t NthLongAvx2(const char* p, std::size_t n, char c,
                                                            std::uint64_t k, std::uint64_t* found) {
  std::uint64_t seen = 0;
  std::size_t i = n > 4096 ? SkipChunks<CountAvx2>(p, n, c, k, &seen) : 0;
  const __m256i needle = _mm256_set1_epi8(c);
  for (; n - i >= 64; i += 64) {
    const std::uint64_t mask = EqMask64(p + i, needle);
    const auto hits = static_cast<std::uint64_t>(std::popcount(mask));
    if (seen + hits >= k) {
      _mm256_zeroupper();
      return i + Select(mask, k - seen);
    }
    seen += hits;
  }
  _mm256_zeroupper();
  return NthFrom(p, n, c, k, i, seen, found);
}

// NthShort by PDEP, which picks the k-th bit at once where NthShort clears
// the bits below it one by one.
MUMPS_TARGET_AVX2_BMI2 inline std::size_t NthShortPdep(const char* p, std::size_t n, char c,
                                                       std::uint64_t k, std::uint64_t* found) {
  const std::uint64_t mask = Mask16To64(p, n, c);
  const auto count = static_cast<std::uint64_t>(std::popcount(mask));
  if (k <= count) return SelectBitPdep(mask, k);
  *found += count;
  return npos;
}

template <unsigned (*Select)(std::uint64_t, std::uint64_t)>
std::size_t NthAvx2(const char* p, std::size_t n, char c, std::uint64_t k, std::uint64_t* found) {
  if (n > 64) return NthLongAvx2<Select>(p, n, c, k, found);
  if (n < 16) return NthFrom(p, n, c, k, 0, 0, found);
  // Without PDEP, clearing a record's few bits one by one beats SelectBit's
  // steps (2 to 4.4 ns against 4.5 for the 1st to 8th of 34 bytes).
  if constexpr (Select == SelectBitPdep) return NthShortPdep(p, n, c, k, found);
  return NthShort(p, n, c, k, found);
}

// Starting places i to i + 31 whose two filter bytes match, as byte lanes.
MUMPS_TARGET_AVX2 inline __m256i FilterAvx2(const char* p, std::size_t i, const Needle& nd,
                                            __m256i a, __m256i b) {
  const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + nd.near));
  const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + nd.far));
  return _mm256_and_si256(_mm256_cmpeq_epi8(x, a), _mm256_cmpeq_epi8(y, b));
}

MUMPS_TARGET_AVX2 inline unsigned Bits(__m256i lanes) {
  return static_cast<unsigned>(_mm256_movemask_epi8(lanes));
}

// Whether none of the 128 bytes at q is the byte of `a`.
MUMPS_TARGET_AVX2 inline bool Absent128(const char* q, __m256i a) {
  const auto* v = reinterpret_cast<const __m256i*>(q);
  const __m256i any =
      _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(v), a),
                                      _mm256_cmpeq_epi8(_mm256_loadu_si256(v + 1), a)),
                      _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256(v + 2), a),
                                      _mm256_cmpeq_epi8(_mm256_loadu_si256(v + 3), a)));
  return _mm256_testz_si256(any, any) != 0;
}

// The places among the 128 bytes at q that hold the byte of `a`, as two
// masks of 64; false, leaving them, when there are none. The compares are
// the absence test's, which the compiler shares.
MUMPS_TARGET_AVX2 inline bool RareMasks(const char* q, __m256i a, std::uint64_t* low,
                                        std::uint64_t* high) {
  if (Absent128(q, a)) return false;
  *low = EqMask64(q, a);
  *high = EqMask64(q + 64, a);
  return true;
}

// The search proper, for a text of at least 32 places, from a place i on.
[[gnu::noinline]] MUMPS_TARGET_AVX2 std::size_t FindFromAvx2(const char* p, std::size_t size,
                                                             const Needle& nd, std::size_t i) {
  const std::size_t last = size - nd.text.size();
  const __m256i a = _mm256_set1_epi8(nd.text[nd.near]);
  const __m256i b = _mm256_set1_epi8(nd.text[nd.far]);
  std::size_t result = npos;
  auto check = [&](std::size_t base, unsigned mask) {
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = base + static_cast<std::size_t>(std::countr_zero(mask));
      if (Confirm(p, at, nd)) {
        result = at;
        return true;
      }
    }
    return false;
  };
  // First on the rarest byte alone, one load a block, while it seldom
  // occurs; once its false starts pass one in 512 places, on both bytes: each
  // costs a mispredicted branch, several times the second filter's load.
  {
    std::size_t misses = 0;
    const std::size_t begin = i;
    auto confirm = [&](std::size_t base, std::uint64_t low, std::uint64_t high) {
      for (const auto& [from, bits] : {std::pair{base, low}, {base + 64, high}}) {
        for (std::uint64_t m = bits; m != 0; m &= m - 1) {
          const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(m));
          if (p[at + nd.far] == nd.text[nd.far] && Confirm(p, at, nd)) {
            result = at;
            return true;
          }
          ++misses;
        }
      }
      return false;
    };
    for (; last - i + 1 >= 128; i += 128) {
      std::uint64_t low, high;
      if (!RareMasks(p + i + nd.near, a, &low, &high)) continue;
      if (confirm(i, low, high)) goto done;
      if (misses > 4 + (i - begin) / 512) {
        i += 128;
        break;
      }
    }
    if (i != begin && i <= last && last - i + 1 < 128) {
      // The places left, fewer than a block, in one block that ends at the
      // last, without those it shares with the block before.
      const std::size_t j = last - 127, seen = i - j;
      std::uint64_t low, high;
      if (RareMasks(p + j + nd.near, a, &low, &high)) {
        if (seen >= 64) {
          low = 0;
          high &= ~std::uint64_t{0} << (seen - 64);
        } else {
          low &= ~std::uint64_t{0} << seen;
        }
        confirm(j, low, high);
      }
      goto done;
    }
  }
  // Four blocks a round, tested together in the vector registers, so a
  // round without candidates costs one test and one branch.
  for (; last - i + 1 >= 128; i += 128) {
    const __m256i f0 = FilterAvx2(p, i, nd, a, b), f1 = FilterAvx2(p, i + 32, nd, a, b),
                  f2 = FilterAvx2(p, i + 64, nd, a, b), f3 = FilterAvx2(p, i + 96, nd, a, b);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(f0, f1), _mm256_or_si256(f2, f3));
    if (_mm256_testz_si256(any, any)) continue;
    for (const auto& [base, f] : {std::pair{i, f0}, {i + 32, f1}, {i + 64, f2}, {i + 96, f3}}) {
      if (check(base, Bits(f))) goto done;
    }
  }
  for (; last - i + 1 >= 32; i += 32) {
    if (check(i, Bits(FilterAvx2(p, i, nd, a, b)))) goto done;
  }
  if (i <= last) {
    const std::size_t j = last - 31;
    check(j, Bits(FilterAvx2(p, j, nd, a, b)) >> (i - j) << (i - j));
  }
done:
  _mm256_zeroupper();
  return result;
}

// Blocks where the rarest byte never occurs are passed over here, as memchr
// would, before the search proper builds its frame: for a needle that is
// absent, or rare, that frame is most of the cost on a text of a few KiB.
MUMPS_TARGET_AVX2 std::size_t FindAvx2(const char* p, std::size_t size, const Needle& nd,
                                       std::size_t i) {
  const std::size_t last = size - nd.text.size();
  if (last + 1 < 32) return FindSse2(p, size, nd, i);
  const __m256i a = _mm256_set1_epi8(nd.text[nd.near]);
  const char* q = p + nd.near;
  const std::size_t begin = i;
  for (; last - i + 1 >= 128; i += 128)
    if (!Absent128(q + i, a)) return FindFromAvx2(p, size, nd, i);
  // The places left, fewer than a block, in one block that ends at the last.
  if (i != begin && i <= last && Absent128(q + last - 127, a)) i = last + 1;
  _mm256_zeroupper();
  return i > last ? npos : FindFromAvx2(p, size, nd, i);
}

MUMPS_TARGET_AVX2 std::uint64_t Mask64Avx2(const char* p, char c) {
  const std::uint64_t mask = EqMask64(p, _mm256_set1_epi8(c));
  _mm256_zeroupper();
  return mask;
}

// Per-block operations of the AVX2 maps, each 32 bytes in, 32 bytes out.
struct RangeAvx2 {
  __m256i bias, limit, shift;
  MUMPS_TARGET_AVX2 explicit RangeAvx2(const ByteMap& m) {
    const RangeBounds bounds(m);
    bias = _mm256_set1_epi8(bounds.bias);
    limit = _mm256_set1_epi8(bounds.limit);
    shift = _mm256_set1_epi8(static_cast<char>(m.shift));
  }
  MUMPS_TARGET_AVX2 __m256i operator()(__m256i x) const {
    const __m256i inside = _mm256_cmpgt_epi8(limit, _mm256_add_epi8(x, bias));
    return _mm256_add_epi8(x, _mm256_and_si256(inside, shift));
  }
};

struct FewAvx2 {
  __m256i from[ByteMap::kFewMax], to[ByteMap::kFewMax];
  int few;
  MUMPS_TARGET_AVX2 explicit FewAvx2(const ByteMap& m) : few(m.few) {
    for (int k = 0; k < ByteMap::kFewMax; ++k) {
      from[k] = _mm256_set1_epi8(static_cast<char>(m.few_from[k]));
      to[k] = _mm256_set1_epi8(static_cast<char>(m.few_to[k]));
    }
  }
  MUMPS_TARGET_AVX2 __m256i operator()(__m256i x) const {
    __m256i r = x;
    for (int k = 0; k < few; ++k) r = _mm256_blendv_epi8(r, to[k], _mm256_cmpeq_epi8(x, from[k]));
    return r;
  }
};

struct IdentityAvx2 {
  explicit IdentityAvx2(const ByteMap&) {}
  MUMPS_TARGET_AVX2 __m256i operator()(__m256i x) const { return x; }
};

// Any 256-entry table in 16 lookups of 16 entries, one for each row of the
// table, whose results a tree of blends picks from by the lane's high nibble:
// bit 4 chooses within pairs of rows, bit 5 within pairs of pairs, and so on.
// pshufb reads the low nibble alone where bit 7 is clear.
struct GeneralAvx2 {
  __m256i rows[16];
  MUMPS_TARGET_AVX2 explicit GeneralAvx2(const ByteMap& m) {
    for (int h = 0; h < 16; ++h)
      rows[h] = _mm256_broadcastsi128_si256(
          _mm_load_si128(reinterpret_cast<const __m128i*>(m.table + 16 * h)));
  }
  // Rows base to base + 7, picked by bits 4 to 6 of each lane of x (their
  // places moved to bit 7, where blendv reads them).
  MUMPS_TARGET_AVX2 static __m256i Half(const __m256i* row, __m256i index, __m256i bit4,
                                        __m256i bit5, __m256i bit6) {
    __m256i pairs[4];
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k)
      pairs[k] = _mm256_blendv_epi8(_mm256_shuffle_epi8(row[2 * k], index),
                                    _mm256_shuffle_epi8(row[2 * k + 1], index), bit4);
    return _mm256_blendv_epi8(_mm256_blendv_epi8(pairs[0], pairs[1], bit5),
                              _mm256_blendv_epi8(pairs[2], pairs[3], bit5), bit6);
  }
  MUMPS_TARGET_AVX2 __m256i operator()(__m256i x) const {
    // The lower rows, which ASCII texts use alone, stay in registers. The
    // upper ones are read at each block: held in registers as well they
    // leave too few for the work, and the compiler's spills cost more than
    // the loads. The empty asm keeps it from hoisting them.
    const __m256i* row = rows;
    const __m256i* high_row = rows + 8;
    asm("" : "+r"(high_row));
    // 16-bit shifts: what they carry into the next byte stays below its top.
    const __m256i bit4 = _mm256_slli_epi16(x, 3), bit5 = _mm256_slli_epi16(x, 2);
    const __m256i bit6 = _mm256_add_epi8(x, x);
    const __m256i low = Half(row, x, bit4, bit5, bit6);
    // ASCII only, as most texts are: the upper rows would add nothing.
    if (_mm256_movemask_epi8(x) == 0) return low;
    const __m256i index = _mm256_and_si256(x, _mm256_set1_epi8(0x0F));
    return _mm256_blendv_epi8(low, Half(high_row, index, bit4, bit5, bit6), x);
  }
};

// Writes the kept bytes of v (bit i of keep for byte i) at out, 8 bytes at
// a time: each group's control is one load, with no insert to join two. The
// stores are 8 bytes wide, so out must have room for them.
MUMPS_TARGET_AVX2 inline unsigned char* Pack32(__m256i v, std::uint32_t keep, unsigned char* out) {
  const __m128i low = _mm256_castsi256_si128(v), high = _mm256_extracti128_si256(v, 1);
  const __m128i groups[4] = {low, _mm_unpackhi_epi64(low, low), high,
                             _mm_unpackhi_epi64(high, high)};
  // Each group's place from the kept bits before it, not from the last
  // group's place, so the four stores do not wait on one another.
#pragma GCC unroll 4
  for (int g = 0; g < 4; ++g) {
    const unsigned m = (keep >> (8 * g)) & 0xFF;
    const __m128i control = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kPack[m]));
    const int before = std::popcount(g == 0 ? 0u : keep & ((1u << (8 * g)) - 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + before),
                     _mm_shuffle_epi8(groups[g], control));
  }
  return out + std::popcount(keep);
}

// The maps' traits, for generic/Maps.inl.
struct Avx2Maps {
  using V = __m256i;
  static constexpr std::size_t kWidth = 32;
  static constexpr bool kGeneral = true, kStreams = true, kMasked = false;
  using Range = RangeAvx2;
  using Few = FewAvx2;
  using General = GeneralAvx2;
  using Identity = IdentityAvx2;
  MUMPS_TARGET_AVX2 static V Load(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  MUMPS_TARGET_AVX2 static void Store(unsigned char* p, V v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  }
  MUMPS_TARGET_AVX2 static void Stream(unsigned char* p, V v) {
    _mm256_stream_si256(reinterpret_cast<__m256i*>(p), v);
  }
  static void Fence() { _mm_sfence(); }
  MUMPS_TARGET_AVX2 static V Splat(unsigned char b) {
    return _mm256_set1_epi8(static_cast<char>(b));
  }
  MUMPS_TARGET_AVX2 static unsigned char* Pack(V r, V sentinel, unsigned char* at) {
    const auto keep =
        ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(r, sentinel)));
    if (keep == 0xFFFFFFFFu) {
      // Nothing to leave out, as in most blocks when few values go.
      Store(at, r);
      return at + 32;
    }
    return Pack32(r, keep, at);
  }
  MUMPS_TARGET_AVX2 static void Finish() { _mm256_zeroupper(); }
};

void MapAvx2(const ByteMap& map, const unsigned char* in, std::size_t n, unsigned char* out) {
  generic_avx2::MapShapes<Avx2Maps>(map, in, n, out);
}

std::size_t MapDeleteAvx2(const ByteMap& map, const unsigned char* in, std::size_t n,
                          unsigned char* out) {
  return generic_avx2::MapDeleteShapes<Avx2Maps>(map, in, n, out);
}
