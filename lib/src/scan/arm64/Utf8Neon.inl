// The UTF-8 checks of a block in NEON, for the scans of generic/Utf8.inl:
// the lookup method of the AVX2 checks (Utf8Avx2.inl), 16 bytes a vector
// with TBL for the lookups and EXT for the bytes before. Included by
// Neon.cpp alone, inside its anonymous namespace, after Bits64 and
// SelectBit.

namespace utf8_neon {

constexpr std::uint8_t kTooShort = 1 << 0, kTooLong = 1 << 1, kOverlong3 = 1 << 2,
                       kTooLarge = 1 << 3, kOverlong2 = 1 << 5, kTooLarge1000 = 1 << 6,
                       kOverlong4 = 1 << 6, kTwoConts = 1 << 7;
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;
constexpr std::uint8_t kLarge = kCarry | kTooLarge | kTooLarge1000;
constexpr std::uint8_t kCont = kTooLong | kOverlong2 | kTwoConts;

alignas(16) constexpr std::uint8_t kByte1High[16] = {
    kTooLong,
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
alignas(16) constexpr std::uint8_t kByte1Low[16] = {kCarry | kOverlong3 | kOverlong2 | kOverlong4,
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
alignas(16) constexpr std::uint8_t kByte2High[16] = {
    kTooShort,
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

struct Utf8Neon {
  struct State {
    uint8x16_t prev;
  };

  static void Start(State& s) { s.prev = vdupq_n_u8(0); }

  static uint8x16_t Errors(uint8x16_t x, uint8x16_t prev) {
    const uint8x16_t prev1 = vextq_u8(prev, x, 15);
    const uint8x16_t special =
        vandq_u8(vandq_u8(vqtbl1q_u8(vld1q_u8(kByte1High), vshrq_n_u8(prev1, 4)),
                          vqtbl1q_u8(vld1q_u8(kByte1Low), vandq_u8(prev1, vdupq_n_u8(0x0F)))),
                 vqtbl1q_u8(vld1q_u8(kByte2High), vshrq_n_u8(x, 4)));
    const uint8x16_t prev2 = vextq_u8(prev, x, 14), prev3 = vextq_u8(prev, x, 13);
    const uint8x16_t must = vandq_u8(vorrq_u8(vqsubq_u8(prev2, vdupq_n_u8(0xE0 - 0x80)),
                                              vqsubq_u8(prev3, vdupq_n_u8(0xF0 - 0x80))),
                                     vdupq_n_u8(0x80));
    return veorq_u8(must, special);
  }

  static bool Block(const char* p, State& s, std::uint64_t* leads) {
    const uint8x16_t x0 = Load(p), x1 = Load(p + 16), x2 = Load(p + 32), x3 = Load(p + 48);
    const uint8x16_t errors = vorrq_u8(vorrq_u8(Errors(x0, s.prev), Errors(x1, x0)),
                                       vorrq_u8(Errors(x2, x1), Errors(x3, x2)));
    s.prev = x3;
    const int8x16_t below = vdupq_n_s8(-65);  // continuations are -128..-65
    auto lead = [&](uint8x16_t x) { return vcgtq_s8(vreinterpretq_s8_u8(x), below); };
    *leads = Bits64(lead(x0), lead(x1), lead(x2), lead(x3));
    return vmaxvq_u8(errors) == 0;
  }

  // One block at a time.
  static constexpr std::size_t kGroup = 64;
  static bool Group(const char* p, State& s, std::size_t* count) {
    std::uint64_t leads;
    const bool ok = Block(p, s, &leads);
    *count = static_cast<std::size_t>(std::popcount(leads));
    return ok;
  }

  static unsigned Select(std::uint64_t m, std::uint64_t r) { return SelectBit(m, r); }
  static void Finish() {}
};

}  // namespace utf8_neon

std::size_t Utf8CountNeon(const char* p, std::size_t n) {
  if (n < 64) return utf8::CountWalked(p, n);
  return Utf8CountWith<utf8_neon::Utf8Neon>(p, n);
}

std::size_t Utf8SkipNeon(const char* p, std::size_t n, std::uint64_t k) {
  if (n < 64 || k < 8) return utf8::SkipWalked(p, n, k);
  return Utf8SkipWith<utf8_neon::Utf8Neon>(p, n, k);
}

// Where the bytes of the 16 at p are in the set (0xFF), as the AVX2 search
// finds them (Utf8Avx2.inl). TBL reads the whole index and gives 0 past its
// 16 entries: the low nibble with the top bit kept picks a row's entry for
// its own half only.
inline uint8x16_t InSet16(const char* p, uint8x16_t low, uint8x16_t high) {
  const uint8x16_t bit_of = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
  const uint8x16_t v = Load(p);
  const uint8x16_t nibble = vdupq_n_u8(0x8F);
  const uint8x16_t rows =
      vorrq_u8(vqtbl1q_u8(low, vandq_u8(v, nibble)),
               vqtbl1q_u8(high, vandq_u8(veorq_u8(v, vdupq_n_u8(0x80)), nibble)));
  const uint8x16_t bit = vqtbl1q_u8(bit_of, vshrq_n_u8(v, 4));
  return vtstq_u8(rows, bit);
}

struct SetNeon {
  struct SetTables {
    uint8x16_t low, high;
    explicit SetTables(const ByteSet& set)
        : low(vld1q_u8(set.rows[0])), high(vld1q_u8(set.rows[1])) {}
  };
  static std::uint64_t InSet64(const char* p, const SetTables& t) {
    return Bits64(InSet16(p, t.low, t.high), InSet16(p + 16, t.low, t.high),
                  InSet16(p + 32, t.low, t.high), InSet16(p + 48, t.low, t.high));
  }
  static void Finish() {}
};

std::size_t Utf8MapNeon(const CharMap& map, const char* in, std::size_t n, char* out) {
  return Utf8MapWith<SetNeon>(map, in, n, out);
}
