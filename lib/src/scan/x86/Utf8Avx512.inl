// The UTF-8 checks of a block in AVX-512, for the scans of generic/Utf8.inl:
// AVX2's lookup method (Utf8Avx2.inl) on a whole block of 64 bytes at once.
// The three bytes before each byte come from one permute of quadwords
// across the block and the one before it, then an align each within the
// lanes; the lead bytes come out as a mask, counted by popcount. Included
// by X86.cpp alone, after Utf8Avx2.inl.

namespace utf8_avx512 {

using utf8_avx2::Row;

// The zero-masking forms of the broadcast and the extract, since GCC 12
// warns of the plain forms' undefined source.
MUMPS_TARGET_AVX512 inline __m512i Broadcast(__m128i row) {
  return _mm512_maskz_broadcast_i32x4(0xFFFF, row);
}
// VBMI's lookup in a table of 64, in its zero-masking form, since GCC 12
// warns of the plain form's undefined source.
MUMPS_TARGET_AVX512 inline __m512i Lookup(__m512i index, __m512i table) {
  return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, index, table);
}

struct Wide {
  unsigned char at[64];
};
template <const Row& row>
constexpr Wide kByHigh = [] {
  Wide w{};
  for (int i = 0; i < 64; ++i) w.at[i] = row[static_cast<std::size_t>(i >> 2)];
  return w;
}();
MUMPS_TARGET_AVX512 inline __m512i Table(const Row& row) {
  return Broadcast(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data())));
}

struct Utf8Avx512 {
  struct State {
    __m512i prev;     // the block before
    bool incomplete;  // whether it ends inside a sequence
  };

  MUMPS_TARGET_AVX512 static void Start(State& s) {
    s.prev = _mm512_setzero_si512();
    s.incomplete = false;
  }

  // The constants of the checks, made once a scan and kept in registers:
  // the rows of 16 as tables of 64, by high nibble (entry i for i >> 2) or
  // by low (entry i for i & 15).
  struct Tables {
    __m512i byte1_high, byte1_low, byte2_high, lanes;
    MUMPS_TARGET_AVX512 Tables()
        : byte1_high(_mm512_loadu_si512(kByHigh<utf8_avx2::kByte1High>.at)),
          byte1_low(Table(utf8_avx2::kByte1Low)),
          byte2_high(_mm512_loadu_si512(kByHigh<utf8_avx2::kByte2High>.at)),
          // Quadwords 6 and 7 of the block before (8 up), then 0 to 5 of this one.
          lanes(_mm512_setr_epi64(14, 15, 0, 1, 2, 3, 4, 5)) {}
  };

  // Not zero where a pair or a sequence of x, after prev, is not well formed.
  MUMPS_TARGET_AVX512 static __m512i Errors(const Tables& t, __m512i x, __m512i prev) {
    // Each 16-byte lane of x beside the 16 bytes before it: one permute of
    // quadwords across the lanes, then an align within each.
    const __m512i before = _mm512_permutex2var_epi64(x, t.lanes, prev);
    const __m512i prev1 = _mm512_alignr_epi8(x, before, 15);
    const __m512i prev2 = _mm512_alignr_epi8(x, before, 14);
    const __m512i prev3 = _mm512_alignr_epi8(x, before, 13);
    // VBMI's lookup reads 6 bits of each index byte: a byte itself indexes
    // its low nibble's row, and the byte shifted right by 2 (across the
    // 16-bit word: the bits from its neighbour land above those 6) its high
    // nibble's, with no mask.
    const __m512i high1 = Lookup(_mm512_srli_epi16(prev1, 2), t.byte1_high);
    const __m512i low1 = Lookup(prev1, t.byte1_low);
    const __m512i high2 = Lookup(_mm512_srli_epi16(x, 2), t.byte2_high);
    // A third or fourth byte must be a continuation, which the pair check
    // alone calls two continuations in a row: 0xA8 is (a or b) and c.
    const __m512i must =
        _mm512_ternarylogic_epi32(_mm512_subs_epu8(prev2, _mm512_set1_epi8(0xE0 - 0x80)),
                                  _mm512_subs_epu8(prev3, _mm512_set1_epi8(0xF0 - 0x80)),
                                  _mm512_set1_epi8(static_cast<char>(0x80)), 0xA8);
    // 0x80: a and b and c, the classes the three lookups share.
    return _mm512_xor_si512(must, _mm512_ternarylogic_epi32(high1, low1, high2, 0x80));
  }

  // Whether the last three bytes of x begin a sequence they do not end.
  MUMPS_TARGET_AVX512 static bool Incomplete(__m512i x) {
    const __m128i end = _mm512_maskz_extracti32x4_epi32(0xF, x, 3);
    const __m128i most = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                       static_cast<char>(0xF0 - 1), static_cast<char>(0xE0 - 1),
                                       static_cast<char>(0xC0 - 1));
    const __m128i over = _mm_subs_epu8(end, most);
    return _mm_testz_si128(over, over) == 0;
  }

  MUMPS_TARGET_AVX512 static std::uint64_t Leads(__m512i x) {
    // Continuations are -128..-65 as signed bytes.
    return _mm512_cmpgt_epi8_mask(x, _mm512_set1_epi8(-65));
  }

  MUMPS_TARGET_AVX512 static bool Block(const char* p, State& s, std::uint64_t* leads) {
    const __m512i x = _mm512_loadu_si512(p);
    if (_mm512_movepi8_mask(x) == 0) {
      // ASCII, well formed unless the bytes before left a sequence open.
      const bool open = s.incomplete;
      s.prev = x;
      s.incomplete = false;
      *leads = ~std::uint64_t{0};
      return !open;
    }
    const Tables t;
    const __m512i errors = Errors(t, x, s.prev);
    s.prev = x;
    s.incomplete = Incomplete(x);
    *leads = Leads(x);
    return _mm512_test_epi8_mask(errors, errors) == 0;
  }

  // Four blocks at a time: their errors tested once.
  static constexpr std::size_t kGroup = 256;

  MUMPS_TARGET_AVX512 static bool Group(const char* p, State& s, std::size_t* count) {
    const __m512i x0 = _mm512_loadu_si512(p), x1 = _mm512_loadu_si512(p + 64);
    const __m512i x2 = _mm512_loadu_si512(p + 128), x3 = _mm512_loadu_si512(p + 192);
    // 0xFE: a or b or c.
    const __m512i any = _mm512_or_si512(_mm512_ternarylogic_epi32(x0, x1, x2, 0xFE), x3);
    if (_mm512_movepi8_mask(any) == 0) {
      const bool open = s.incomplete;
      s.prev = x3;
      s.incomplete = false;
      *count = kGroup;
      return !open;
    }
    const Tables t;
    const __m512i e01 = _mm512_or_si512(Errors(t, x0, s.prev), Errors(t, x1, x0));
    const __m512i e23 = _mm512_or_si512(Errors(t, x2, x1), Errors(t, x3, x2));
    s.prev = x3;
    s.incomplete = Incomplete(x3);
    *count = static_cast<std::size_t>(std::popcount(Leads(x0)) + std::popcount(Leads(x1)) +
                                      std::popcount(Leads(x2)) + std::popcount(Leads(x3)));
    const __m512i errors = _mm512_or_si512(e01, e23);
    return _mm512_test_epi8_mask(errors, errors) == 0;
  }

  static unsigned Select(std::uint64_t m, std::uint64_t r) { return SelectBitPdep(m, r); }

  MUMPS_TARGET_AVX512 static void Finish() { _mm256_zeroupper(); }
};

// The bytes of a set, 64 at a time: Utf8Avx2.inl's nibble rows, looked up
// over the whole block.
struct SetAvx512 {
  struct SetTables {
    __m512i low, high, bit_of;
    MUMPS_TARGET_AVX512 explicit SetTables(const ByteSet& set)
        : low(Broadcast(_mm_load_si128(reinterpret_cast<const __m128i*>(set.rows[0])))),
          high(Broadcast(_mm_load_si128(reinterpret_cast<const __m128i*>(set.rows[1])))),
          bit_of(Broadcast(
              _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128))) {}
  };
  MUMPS_TARGET_AVX512 static std::uint64_t InSet64(const char* p, const SetTables& t) {
    const __m512i v = _mm512_loadu_si512(p);
    // pshufb gives 0 where the top bit is set, so each row answers its half.
    const __m512i rows =
        _mm512_or_si512(_mm512_shuffle_epi8(t.low, v),
                        _mm512_shuffle_epi8(t.high, _mm512_xor_si512(v, _mm512_set1_epi8(-128))));
    const __m512i bit = _mm512_shuffle_epi8(
        t.bit_of, _mm512_and_si512(_mm512_srli_epi16(v, 4), _mm512_set1_epi8(15)));
    return _mm512_test_epi8_mask(rows, bit);
  }
  MUMPS_TARGET_AVX512 static void Finish() { _mm256_zeroupper(); }
};

}  // namespace utf8_avx512

MUMPS_TARGET_AVX512 std::size_t Utf8CountAvx512(const char* p, std::size_t n) {
  if (n < 256) return utf8::CountWalked(p, n);
  return generic_avx512::Utf8CountWith<utf8_avx512::Utf8Avx512>(p, n);
}

MUMPS_TARGET_AVX512 std::size_t Utf8SkipAvx512(const char* p, std::size_t n, std::uint64_t k) {
  if (n < 256 || k < 8) return utf8::SkipWalked(p, n, k);
  return generic_avx512::Utf8SkipWith<utf8_avx512::Utf8Avx512>(p, n, k);
}

namespace utf8_avx512 {

// A map of a few characters, none of which grows: each is matched whole by
// compares in a window of 64 bytes, written over with what it becomes, and
// the bytes it loses are left out by VBMI2's compress. The window moves on
// by 61 to 63 bytes: no key starts in its last three, where one could run
// past it, and it takes in the rest of a key that began before them.
struct Shrinking {
  static constexpr int kMax = 8;
  int keys = 0;
  unsigned char length[kMax] = {}, to_length[kMax] = {};
  unsigned char key[kMax][4] = {}, to[kMax][4] = {};

  // Whether the map is one: no key read exactly, three to kMax keys, none
  // whose image is longer than it.
  bool Take(const CharMap& map) {
    if (map.any_exact) return false;
    const std::size_t slots = std::size_t{1} << (32 - map.shift);
    for (std::size_t i = 0; i < slots; ++i) {
      const CharMap::Slot& slot = map.slots[i];
      if (slot.length == 0) continue;
      if (keys == kMax || slot.to_length > slot.length) return false;
      length[keys] = slot.length;
      to_length[keys] = slot.to_length;
      for (int b = 0; b < 4; ++b) {
        key[keys][b] = static_cast<unsigned char>(slot.key >> (8 * b));
        to[keys][b] = static_cast<unsigned char>(slot.to >> (8 * b));
      }
      ++keys;
    }
    // One or two keys are found as fast by their first bytes alone, with
    // no windows to set up (measured on mixed text).
    return keys >= 3;
  }
};

MUMPS_TARGET_AVX512 inline std::size_t MapShrinking(const Shrinking& k, const CharMap& map,
                                                    const char* in, std::size_t n, char* out) {
  constexpr std::uint64_t kStarts = (std::uint64_t{1} << 61) - 1;
  std::size_t base = 0, written = 0;
  while (n - base >= 64) {
    const __m512i x = _mm512_loadu_si512(in + base);
    __m512i y = x;
    std::uint64_t covered = 0, gone = 0;
    // No test for a key absent from the window: the branch on the data
    // would mispredict more than its steps cost.
    for (int i = 0; i < k.keys; ++i) {
      std::uint64_t hits = kStarts;
      for (int b = 0; b < k.length[i]; ++b)
        hits &= _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(static_cast<char>(k.key[i][b]))) >> b;
      for (int b = 0; b < k.length[i]; ++b) {
        const std::uint64_t at = hits << b;
        covered |= at;
        if (b < k.to_length[i])
          y = _mm512_mask_mov_epi8(y, at, _mm512_set1_epi8(static_cast<char>(k.to[i][b])));
        else
          gone |= at;
      }
    }
    // The rest of a key begun by byte 60 runs to 63 at most.
    const std::size_t step =
        61 + static_cast<std::size_t>(std::min(3, std::countr_one(covered >> 61)));
    const std::uint64_t kept = ~gone & _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(step));
    if (out != nullptr) _mm512_storeu_si512(out + written, _mm512_maskz_compress_epi8(kept, y));
    written += static_cast<std::size_t>(std::popcount(kept));
    base += step;
  }
  // The last bytes, which begin no key left unfinished.
  return written + generic_avx512::Utf8MapWith<SetAvx512>(map, in + base, n - base,
                                                          out != nullptr ? out + written : nullptr);
}

}  // namespace utf8_avx512

MUMPS_TARGET_AVX512 std::size_t Utf8MapAvx512(const CharMap& map, const char* in, std::size_t n,
                                              char* out) {
  // Where a text is long enough to pay for reading the map's keys.
  if (utf8_avx512::Shrinking keys; n >= 256 && !map.same_lengths && keys.Take(map))
    return utf8_avx512::MapShrinking(keys, map, in, n, out);
  return generic_avx512::Utf8MapWith<utf8_avx512::SetAvx512>(map, in, n, out);
}
