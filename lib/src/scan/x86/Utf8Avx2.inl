// The UTF-8 checks of a block in AVX2, for the scans of generic/Utf8.inl:
// the lookup method (three table lookups a vector on the nibbles of each
// byte and the one before it, and a test that the third and fourth bytes of
// a sequence are continuations), with a surrogate's three bytes taken as
// well formed. Included by X86.cpp alone, inside its anonymous namespace.

namespace utf8_avx2 {

// The error classes a byte and the one before it can be in: a pair is
// well formed when the three lookups share none.
constexpr std::uint8_t kTooShort = 1 << 0;   // a lead or ASCII after a lead
constexpr std::uint8_t kTooLong = 1 << 1;    // a continuation after ASCII
constexpr std::uint8_t kOverlong3 = 1 << 2;  // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;   // F4 90.., F5 and up
constexpr std::uint8_t kOverlong2 = 1 << 5;  // C0, C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;
constexpr std::uint8_t kOverlong4 = 1 << 6;  // F0 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;   // a continuation after one
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

using Row = std::array<std::uint8_t, 16>;

constexpr Row kByte1High = {kTooLong,
                            kTooLong,
                            kTooLong,
                            kTooLong,
                            kTooLong,
                            kTooLong,
                            kTooLong,
                            kTooLong,
                            kTwoConts,
                            kTwoConts,
                            kTwoConts,
                            kTwoConts,
                            kTooShort | kOverlong2,
                            kTooShort,
                            kTooShort | kOverlong3,
                            kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
constexpr Row kByte1Low = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
                           kCarry | kOverlong2,
                           kCarry,
                           kCarry,
                           kCarry | kTooLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge,
                           kLarge};
constexpr std::uint8_t kCont = kTooLong | kOverlong2 | kTwoConts;
constexpr Row kByte2High = {kTooShort,
                            kTooShort,
                            kTooShort,
                            kTooShort,
                            kTooShort,
                            kTooShort,
                            kTooShort,
                            kTooShort,
                            kCont | kOverlong3 | kTooLarge1000 | kOverlong4,
                            kCont | kOverlong3 | kTooLarge,
                            kCont | kTooLarge,
                            kCont | kTooLarge,
                            kTooShort,
                            kTooShort,
                            kTooShort,
                            kTooShort};

MUMPS_TARGET_AVX2 inline __m256i Table(const Row& row) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row.data())));
}

struct Utf8Avx2 {
  struct State {
    __m256i prev;        // the 32 bytes before the block
    __m256i incomplete;  // not zero where those end inside a sequence
  };

  MUMPS_TARGET_AVX2 static void Start(State& s) {
    s.prev = _mm256_setzero_si256();
    s.incomplete = _mm256_setzero_si256();
  }

  // The errors of the 32 bytes of x after those of prev: not zero where a
  // pair or a sequence is not well formed.
  MUMPS_TARGET_AVX2 static __m256i Errors(__m256i x, __m256i prev) {
    const __m256i byte1_high = Table(kByte1High), byte1_low = Table(kByte1Low);
    const __m256i byte2_high = Table(kByte2High);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i joined = _mm256_permute2x128_si256(prev, x, 0x21);
    const __m256i prev1 = _mm256_alignr_epi8(x, joined, 15);
    const __m256i special = _mm256_and_si256(
        _mm256_and_si256(
            _mm256_shuffle_epi8(byte1_high, _mm256_and_si256(_mm256_srli_epi16(prev1, 4), nibble)),
            _mm256_shuffle_epi8(byte1_low, _mm256_and_si256(prev1, nibble))),
        _mm256_shuffle_epi8(byte2_high, _mm256_and_si256(_mm256_srli_epi16(x, 4), nibble)));
    // A third or fourth byte must be a continuation, which the pair check
    // alone calls two continuations in a row.
    const __m256i prev2 = _mm256_alignr_epi8(x, joined, 14);
    const __m256i prev3 = _mm256_alignr_epi8(x, joined, 13);
    const __m256i must =
        _mm256_and_si256(_mm256_or_si256(_mm256_subs_epu8(prev2, _mm256_set1_epi8(0xE0 - 0x80)),
                                         _mm256_subs_epu8(prev3, _mm256_set1_epi8(0xF0 - 0x80))),
                         _mm256_set1_epi8(static_cast<char>(0x80)));
    return _mm256_xor_si256(must, special);
  }

  // Not zero where the last three bytes of x begin a sequence they do not end.
  MUMPS_TARGET_AVX2 static __m256i Incomplete(__m256i x) {
    const __m256i most =
        _mm256_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, static_cast<char>(0xF0 - 1),
                         static_cast<char>(0xE0 - 1), static_cast<char>(0xC0 - 1));
    return _mm256_subs_epu8(x, most);
  }

  MUMPS_TARGET_AVX2 static std::uint64_t Leads(__m256i x0, __m256i x1) {
    const __m256i below = _mm256_set1_epi8(-65);  // continuations are -128..-65
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(x0, below))) |
           std::uint64_t{
               static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(x1, below)))}
               << 32;
  }

  MUMPS_TARGET_AVX2 static bool Block(const char* p, State& s, std::uint64_t* leads) {
    const __m256i x0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i x1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    if (_mm256_movemask_epi8(_mm256_or_si256(x0, x1)) == 0) {
      // ASCII, well formed unless the bytes before left a sequence open.
      const bool open = !_mm256_testz_si256(s.incomplete, s.incomplete);
      s.prev = x1;
      s.incomplete = _mm256_setzero_si256();
      *leads = ~std::uint64_t{0};
      return !open;
    }
    const __m256i errors = _mm256_or_si256(Errors(x0, s.prev), Errors(x1, x0));
    s.prev = x1;
    s.incomplete = Incomplete(x1);
    *leads = Leads(x0, x1);
    return _mm256_testz_si256(errors, errors) != 0;
  }

  // Four blocks at a time: their errors tested once, their lead bytes
  // counted in the vectors.
  static constexpr std::size_t kGroup = 256;

  MUMPS_TARGET_AVX2 static bool Group(const char* p, State& s, std::size_t* count) {
    const auto* q = reinterpret_cast<const __m256i*>(p);
    __m256i any = _mm256_setzero_si256();
    for (int k = 0; k < 8; ++k) any = _mm256_or_si256(any, _mm256_loadu_si256(q + k));
    if (_mm256_movemask_epi8(any) == 0) {
      const bool open = !_mm256_testz_si256(s.incomplete, s.incomplete);
      s.prev = _mm256_loadu_si256(q + 7);
      s.incomplete = _mm256_setzero_si256();
      *count = kGroup;
      return !open;
    }
    // Loaded again one vector at a time, from the cache, so that the
    // lookups' tables and constants stay in registers: the empty asm keeps
    // the compiler from reusing the loads above, which would spill them.
    asm("" : "+r"(q));
    const __m256i below = _mm256_set1_epi8(-65);
    __m256i errors = _mm256_setzero_si256(), leads = _mm256_setzero_si256(), prev = s.prev;
#pragma GCC unroll 2
    for (int k = 0; k < 8; ++k) {
      const __m256i x = _mm256_loadu_si256(q + k);
      errors = _mm256_or_si256(errors, Errors(x, prev));
      leads = _mm256_sub_epi8(leads, _mm256_cmpgt_epi8(x, below));  // +1 a lead
      prev = x;
    }
    s.prev = prev;
    s.incomplete = Incomplete(prev);
    const __m256i sums = _mm256_sad_epu8(leads, _mm256_setzero_si256());
    const __m128i half =
        _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    *count = static_cast<std::size_t>(_mm_cvtsi128_si64(half)) +
             static_cast<std::size_t>(_mm_extract_epi64(half, 1));
    return _mm256_testz_si256(errors, errors) != 0;
  }

  MUMPS_TARGET_AVX2 static void Finish() {
    _mm256_zeroupper();
  }
};

template <unsigned (*Pick)(std::uint64_t, std::uint64_t)>
struct Utf8Avx2With : Utf8Avx2 {
  static unsigned Select(std::uint64_t m, std::uint64_t r) { return Pick(m, r); }
};

}  // namespace utf8_avx2

template <unsigned (*Pick)(std::uint64_t, std::uint64_t)>
MUMPS_TARGET_AVX2 std::size_t Utf8CountAvx2(const char* p, std::size_t n) {
  if (n < 256) return utf8::CountWalked(p, n);
  return generic_avx2::Utf8CountWith<utf8_avx2::Utf8Avx2With<Pick>>(p, n);
}

template <unsigned (*Pick)(std::uint64_t, std::uint64_t)>
MUMPS_TARGET_AVX2 std::size_t Utf8SkipAvx2(const char* p, std::size_t n, std::uint64_t k) {
  if (n < 256 || k < 8) return utf8::SkipWalked(p, n, k);
  return generic_avx2::Utf8SkipWith<utf8_avx2::Utf8Avx2With<Pick>>(p, n, k);
}

// Bit i set where byte i of the 32 at p is in the set: the row of its low
// nibble, chosen by its top bit (pshufb gives 0 where that bit is set, so
// each row answers its own half), holds a bit for each of its high nibbles.
MUMPS_TARGET_AVX2 inline std::uint32_t InSet32(const char* p, __m256i low, __m256i high,
                                               __m256i bit_of) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i rows =
      _mm256_or_si256(_mm256_shuffle_epi8(low, v),
                      _mm256_shuffle_epi8(high, _mm256_xor_si256(v, _mm256_set1_epi8(-128))));
  const __m256i bit =
      _mm256_shuffle_epi8(bit_of, _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(15)));
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(rows, bit), bit)));
}

struct SetAvx2 {
  struct SetTables {
    __m256i low, high, bit_of;
    MUMPS_TARGET_AVX2 explicit SetTables(const ByteSet& set)
        : low(_mm256_broadcastsi128_si256(
              _mm_load_si128(reinterpret_cast<const __m128i*>(set.rows[0])))),
          high(_mm256_broadcastsi128_si256(
              _mm_load_si128(reinterpret_cast<const __m128i*>(set.rows[1])))),
          bit_of(_mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2,
                                  4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128)) {}
  };
  MUMPS_TARGET_AVX2 static std::uint64_t InSet64(const char* p, const SetTables& t) {
    return InSet32(p, t.low, t.high, t.bit_of) |
           std::uint64_t{InSet32(p + 32, t.low, t.high, t.bit_of)} << 32;
  }
  MUMPS_TARGET_AVX2 static void Finish() { _mm256_zeroupper(); }
};

MUMPS_TARGET_AVX2 std::size_t Utf8MapAvx2(const CharMap& map, const char* in, std::size_t n,
                                          char* out) {
  return generic_avx2::Utf8MapWith<SetAvx2>(map, in, n, out);
}
